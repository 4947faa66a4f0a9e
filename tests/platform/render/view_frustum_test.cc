/*
 * Builds a frustum from a fixed projection and view, then asks for each sphere in a table whether
 * it may show. The spheres sit just inside or outside single planes, so a wrong plane or sign
 * fails a case that names it.
 */
#include "render/view_frustum.h"

#include <gtest/gtest.h>

#include <cctype>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

namespace engine {
namespace {

// A camera at the origin looking down -z with a 90° field of view, square, from 1 to 100: the view
// is the pyramid |x| <= -z, |y| <= -z between the near and far planes.
struct SphereCase {
  const char* name;
  glm::vec3 center;
  float radius;
  bool mayShow;
};

class ViewFrustumTest : public ::testing::TestWithParam<SphereCase> {};

TEST_P(ViewFrustumTest, LeavesOutOnlySpheresWhollyOutsideTheView) {
  const SphereCase& c = GetParam();
  const glm::mat4 projection = glm::perspective(glm::radians(90.0f), 1.0f, 1.0f, 100.0f);
  const glm::mat4 view = glm::lookAt(glm::vec3(0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0));
  EXPECT_EQ(ViewFrustum(projection * view).MayShow(c.center, c.radius), c.mayShow) << c.name;
}

// The side planes slope at 45°, so a centre at x -11, z -10 lies 1/√2, about 0.71, outside and a
// radius of 1 reaches in, while x -20 lies about 7.07 outside. Past the far plane at 100, a centre
// at 100.5 still reaches back in and one at 102 does not.
INSTANTIATE_TEST_SUITE_P(
    Spheres, ViewFrustumTest,
    ::testing::Values(SphereCase{"ahead", {0, 0, -10}, 1, true}, SphereCase{"behind", {0, 0, 10}, 1, false},
                      SphereCase{"behind, reaching past the near plane", {0, 0, 0.5f}, 2, true},
                      SphereCase{"beside, clear of the side plane", {-20, 0, -10}, 1, false},
                      SphereCase{"beside, reaching into view", {-11, 0, -10}, 1, true},
                      SphereCase{"above, clear of the top plane", {0, 15, -10}, 1, false},
                      SphereCase{"beyond the far plane", {0, 0, -102}, 1, false},
                      SphereCase{"across the far plane", {0, 0, -100.5f}, 1, true},
                      SphereCase{"large, around the whole view", {0, 0, -50}, 500, true}),
    [](const ::testing::TestParamInfo<SphereCase>& info) {
      // Test names allow only letters, digits and underscores, so the spaces and commas of the
      // case names are replaced.
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace
}  // namespace engine

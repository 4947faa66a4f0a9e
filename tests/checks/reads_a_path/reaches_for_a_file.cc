// Kept to prove the layering check catches game code that opens a file by its own path.
#include <cstdio>

void ReadSomething() {
  if (std::FILE* file = std::fopen("/usr/share/jetlane/table.txt", "r")) std::fclose(file);
}

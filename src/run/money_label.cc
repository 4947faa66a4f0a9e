#include "run/money_label.h"

#include <cassert>

#include "platform/core/number_text.h"
#include "platform/ui/label.h"
#include "services/wallet.h"

namespace game {

void MoneyLabel::OnFrame() {
  assert(label && "the scene sets the money label's label");
  const long long money = Money();
  if (money == shown_) return;  // the label's texture is rebuilt only when the figure changes
  shown_ = money;
  label->SetText(engine::ShortText(caption).AppendInt(money));
}

}  // namespace game

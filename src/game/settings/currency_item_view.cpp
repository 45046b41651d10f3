/*
 * Binds a label to the shared GameModel's `currency`, so code that changes the amount need not
 * know of the view.
 */
#include "game/settings/currency_item_view.h"

#include "game/settings/game_model.h"
#include "vek/stage/event_binder.h"
#include "vek/stage/ui_text_ex.h"

namespace Game {

void CurrencyItemView::OnCreate() {
    // The callback keeps its own copy of `text`; assigning the field later does not redirect it.
    Vek::Stage::EventBinder::Bind(*this, GameModel::Ins().currency, [label = text](int currency) {
        Vek::Stage::UITextEx::PlayRollAnim(*label, std::to_string(currency));
    });
}

void CurrencyItemView::Describe(Core::TypeBuilder<CurrencyItemView>& type) {
    type.Name("Game.CurrencyItemView").Base<Behaviour>();
    type.Field("text", &CurrencyItemView::text);
}
REGISTER_TYPE(CurrencyItemView);

}  // namespace Game

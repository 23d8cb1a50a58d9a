#include "ServeurGraphique/Ecrans/KvMenuItem.h"

namespace korvo {

TKvMenuItem::TKvMenuItem(const QString& ATexte, QObject* AOwner, bool AMenuContextuel)
    : QAction(ATexte, AOwner), FMenuContextuel(AMenuContextuel) {}

TKvMenuItem::~TKvMenuItem() = default;

}  // namespace korvo

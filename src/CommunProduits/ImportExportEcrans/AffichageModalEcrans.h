// The modal display of the import/export settings windows: application-modal until hidden, the main loop running
// meanwhile; a test puts its own display in its place (driving the window, then hiding it). Main thread only.
#pragma once

#include <functional>

class QWidget;

namespace korvo {

using TAffichageModal = std::function<void(QWidget& AFiche)>;

// An empty function puts the application-modal display back.
void SetAffichageModalEcransImportExport(TAffichageModal AAffichage);
void AfficherModalementEcranImportExport(QWidget& AFiche);

}  // namespace korvo

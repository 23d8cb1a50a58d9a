// The engine's clipboard over Qt's (QGuiApplication::clipboard): EnregistrerPressePapiersQt registers it for the
// clipboard sources and targets of the windowed roles, RetirerPressePapiersQt takes it back.
// Threads: main thread only, with a QGuiApplication.
#pragma once

#include "CommunProduits/ImportExport/PressePapiers.h"

namespace korvo {

class TPressePapiersQt : public IPressePapiersTexte {
 public:
  std::u16string LireTexte() override;
  void EcrireTexte(std::u16string_view ATexte) override;
};

// Registers one process-wide instance; nothing without a QGuiApplication.
void EnregistrerPressePapiersQt();
void RetirerPressePapiersQt();

}  // namespace korvo

// The clipboard seen by the import/export engine: text in, text out. The windowed roles register an implementation
// over their toolkit's clipboard; a server without display registers none, and the clipboard sources and targets
// then raise EExceptionImportExport.
// Threads: main thread only (registration and use).
#pragma once

#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(PressePapiers, Indisponible, "Presse-papiers indisponible sur un serveur sans affichage");

class IPressePapiersTexte {
 public:
  virtual ~IPressePapiersTexte() = default;
  // The clipboard's text as UTF-16 code units (empty when it holds no text).
  virtual std::u16string LireTexte() = 0;
  // Replaces the clipboard's content with the text, given as UTF-16 code units.
  virtual void EcrireTexte(std::u16string_view ATexte) = 0;
};

// Registers the clipboard (null: none, as on a server without display); not owned.
void EnregistrerPressePapiers(IPressePapiersTexte* APressePapiers);
// The registered clipboard; raises EExceptionImportExport when there is none.
IPressePapiersTexte& PressePapiersRequis();

}  // namespace korvo

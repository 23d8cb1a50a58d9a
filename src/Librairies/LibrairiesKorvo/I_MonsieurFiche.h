// IMonsieurFiche: the help sheets of the screens by help identifier (the resource naming a sheet): showing one
// modally, and reading its title (the help buttons' hint). Registered in the extension registry by the windowed
// application; GetMonsieurFiche answers nil when none is registered or off the main thread. Main thread only.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"

namespace korvo {

class IMonsieurFiche : public virtual IInterface {
  KORVO_INTERFACE(IMonsieurFiche, "{DA2A1438-2E27-402D-9781-EA0A61FE00FE}")
 public:
  // The modal result of the sheet's pressed button; 0 on any failure (a missing sheet included).
  virtual int AfficherAide(const std::string& ANomRessource) = 0;
  // The sheet's title; empty on any failure.
  virtual void GetTitreAide(const std::string& ANomRessource, std::string& ATitre) = 0;

 protected:
  ~IMonsieurFiche() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetMonsieurFiche, IMonsieurFiche)

}  // namespace korvo

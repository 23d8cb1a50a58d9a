// TKvSkinFormImpression: the skinned rounded base form of the print windows, which the print definition gives its
// address parts, settings tree (owned by the definition), key and parameter before showing it modally; the window
// classes declared by name, and the factory that the definition shows them through. Main thread only.
#pragma once

#include <QtWidgets/QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "planning/impression/DefinitionImpression.h"
#include "serialisation/Resultat.h"

namespace korvo {

class TProprietes;

class TKvSkinFormImpression : public TKvSkinFormArrondie {
 public:
  explicit TKvSkinFormImpression(QWidget* AOwner = nullptr);

  virtual void InitialiserFormImpression(std::vector<std::string> AIDs, TProprietes* AProprietes, std::string ACle,
                                         int32_t AParametre);
  const std::vector<std::string>& IDs() const { return FIDs; }
  TProprietes* Proprietes() const { return FProprietes; }
  const std::string& ClePropriete() const { return FClePropriete; }
  int32_t Parametre() const { return FParametre; }
  // Kept for the windows; nothing reads them here.
  std::string Texte;
  bool Drapeau1 = false;
  bool Drapeau2 = false;

 private:
  std::vector<std::string> FIDs;
  TProprietes* FProprietes = nullptr;
  std::string FClePropriete;
  int32_t FParametre = 0;
};

using TClasseFormImpression = std::function<TKvSkinFormImpression*(QWidget* AOwner)>;
// A window class under the name the declarations give (replaces one of the same name).
void DeclarerClasseFormImpression(const std::string& ANom, TClasseFormImpression AClasse);
// The definition shows its windows through the skin manager (a window skinned with number 1, or the bare window
// without a manager), initialised, shown modally and freed afterwards, also when showing it raises; 1 once shown.
void InstallerAfficheurFormImpression(TDefinitionImpression& ADefinition);

// The result's text (its message, then "Détail :" and each sub-result's) under the caption through the simple-message
// call; 1 without showing anything when AIgnorerAnnulation and the result is a cancellation (or nil); else the
// button pressed.
int32_t AfficherResultat(IResultat* AResultat, const std::string& ATitre, bool AIgnorerAnnulation);

}  // namespace korvo

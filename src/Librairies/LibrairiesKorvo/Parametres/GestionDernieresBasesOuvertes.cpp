#include "Librairies/LibrairiesKorvo/Parametres/GestionDernieresBasesOuvertes.h"

#include <algorithm>
#include <map>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Xml/XMLUtils.h"

namespace korvo {

TGestionDernieresBasesOuvertes::TGestionDernieresBasesOuvertes(IPersistanceParametresApplicatif* AParametres,
                                                               int32_t ACapacite)
    : TObjetInterfacable(true),
      FParametres(AParametres),
      FEvenement(TInvocateurMultiple::Creer<TEvenementBasesOuvertes>()),
      FCapacite(ACapacite > CapaciteMaximaleDernieresBases - 1 ? CapaciteMaximaleDernieresBases
                                                               : std::max(ACapacite, 0)) {
  Charger();
}

void TGestionDernieresBasesOuvertes::Charger() {
  if (!FParametres) return;
  TNoeudXml section;
  int32_t version = 0;
  bool depuisModele = false;
  if (!FParametres->LireSectionParametres(SectionDernieresBasesLues, section, version, depuisModele) || depuisModele)
    return;
  std::map<std::string, std::string> textes;
  int32_t enfants = 0;
  for (TNoeudXml n = section.PremierEnfant(); n; n = n.Suivant()) {
    if (!n.EstElement()) continue;
    ++enfants;
    textes.emplace(n.Nom(), n.Texte());  // the first of a name counts
  }
  auto entier = [&](const char* nom, int32_t parDefaut) {
    auto it = textes.find(nom);
    int32_t v = 0;
    return it != textes.end() && EssayerChaineEnEntier(it->second, v) ? v : parDefaut;
  };
  FNbMaxBasesVisibles = entier("NbMaxBasesVisibles", 10);
  // The count comes from the file: never more entries than the section has elements.
  const int32_t n = std::clamp(entier("NbBasesMemorisees", 0), 0, enfants);
  FBases.clear();
  for (int32_t i = 0; i < n; ++i) {
    auto it = textes.find("BasesMemorisees" + std::to_string(i));
    FBases.push_back(it != textes.end() ? it->second : std::string());
  }
}

void TGestionDernieresBasesOuvertes::Sauver() {
  if (!FParametres) return;
  try {
    TNoeudXml section;
    FParametres->EcrireSectionParametres(SectionDernieresBasesLues, 1, section, true);
    AjouterNoeudEntier(section, "NbMaxBasesVisibles", FNbMaxBasesVisibles);
    AjouterNoeudEntier(section, "NbBasesMemorisees", static_cast<int32_t>(FBases.size()));
    for (size_t i = 0; i < FBases.size(); ++i)
      AjouterNoeudTexte(section, "BasesMemorisees" + std::to_string(i), FBases[i]);
  } catch (const Exception& e) {
    IgnorerException(e, "dernières bases ouvertes : section enregistrée incomplète");
  }
  FParametres->EnregistrerParametres();
}

void TGestionDernieresBasesOuvertes::SetNbMaxBasesVisibles(int32_t AValeur) {
  FNbMaxBasesVisibles = std::min(AValeur, FCapacite);
  Sauver();
  FEvenement->Invoquer(TypeEvenementBasesOuvertes::evt_ChangementNbBases);
}

std::string TGestionDernieresBasesOuvertes::GetBaseMemorisee(int32_t ANumero) {
  return ANumero >= 0 && ANumero < GetNbBasesMemorisees() ? FBases[static_cast<size_t>(ANumero)] : std::string();
}

void TGestionDernieresBasesOuvertes::MemoriserBase(const std::string& ABase, bool AAjouter) {
  auto it = std::find(FBases.begin(), FBases.end(), ABase);
  if (AAjouter) {
    if (it == FBases.end()) {
      if (static_cast<int32_t>(FBases.size()) < FCapacite) FBases.emplace_back();
      it = FBases.end();
      if (!FBases.empty()) it = FBases.end() - 1;  // the last one falls off (or the new free slot is used)
    }
    if (!FBases.empty()) {
      std::move_backward(FBases.begin(), it, it + 1);
      FBases.front() = ABase;
    }
  } else if (it != FBases.end()) {
    FBases.erase(it);
  }
  Sauver();
  FEvenement->Invoquer(TypeEvenementBasesOuvertes::evt_ChangementOrdre);
}

}  // namespace korvo

#include "planning/requetes/RequetesCursus.h"

#include <algorithm>
#include <string>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/schema/TableZK_LibelleMatiereCursus.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/schema/TableZK_RessourceCursus.h"

namespace korvo {

namespace {

bool Contient(const std::vector<uint32_t>& AEnsemble, uint32_t ANumero) {
  return std::binary_search(AEnsemble.begin(), AEnsemble.end(), ANumero);
}

// Whether a label of text ATexte is used by an entry of one of the curricula or one of the modules (both sets).
bool LibelleUtilise(TXiLibelleMatiereCursus& AXiLibelle, TXiMatiereCursus& AXiMatiereCursus, std::string_view ATexte,
                    const std::vector<uint32_t>& ACursus, const std::vector<uint32_t>& AModules) {
  for (const uint32_t libelle : AXiLibelle.ChercherParLibelle(std::string(ATexte)))
    for (const uint32_t n : AXiMatiereCursus.ChercherParNumeroLibelle(libelle)) {
      const TypeMatiereCursus* entree = AXiMatiereCursus.Contenu(n);
      if (entree && Contient(entree->GenreApport == ApportCursus ? ACursus : AModules, entree->NumeroElement))
        return true;
    }
  return false;
}

}  // namespace

std::vector<uint32_t> TRequetesCursus::MatieresCursusDeRessource(uint32_t ARessourceCursus) const {
  const TypeRessourceCursus* ressourceCursus = XiRessourceCursus->Contenu(ARessourceCursus);
  if (!ressourceCursus) return {};
  const uint32_t cursus = ressourceCursus->NumeroCursus;
  std::vector<uint32_t> matieres = XiMatiereCursus->ChercherParGenreApportEtNumeroElement(ApportCursus, cursus);
  for (const uint32_t module : XiRelationCursusModule->ListeModulesDeCursus(cursus)) {
    const std::vector<uint32_t> duModule = XiMatiereCursus->ChercherParGenreApportEtNumeroElement(ApportModule, module);
    matieres.insert(matieres.end(), duModule.begin(), duModule.end());
  }
  return EnEnsemble(matieres);
}

std::vector<uint32_t> TRequetesCursus::ModulesDeCursusAvecMatiere(uint32_t ACursus, uint32_t AMatiere) const {
  std::vector<uint32_t> modules;
  for (const uint32_t module : XiRelationCursusModule->ListeModulesDeCursus(ACursus))
    if (XiMatiereCursus->TrouverMatiereCursus(ApportModule, module, AMatiere) != 0) modules.push_back(module);
  return EnEnsemble(modules);
}

uint32_t TRequetesCursus::LibelleAuChoix(uint32_t AElement, TypeGenreApport AGenreApport,
                                         std::string_view ATexte) const {
  for (const uint32_t n : XiMatiereCursus->ChercherParGenreApportEtNumeroElement(AGenreApport, AElement)) {
    const TypeMatiereCursus* entree = XiMatiereCursus->Contenu(n);
    if (!entree || entree->Nature != NA_AuChoix) continue;
    const TypeLibelleMatiereCursus* libelle = XiLibelleMatiereCursus->Contenu(entree->NumeroLibelle);
    if (libelle && ComparerChaines(libelle->Libelle, ATexte, NORM_IGNORECASE) == 0) return entree->NumeroLibelle;
  }
  return 0;
}

uint32_t TRequetesCursus::ElementDeLibelle(uint32_t ALibelle) const {
  // Label 0 is "no label": the entries without one do not use it.
  if (ALibelle == 0) return 0;
  const std::vector<uint32_t> entrees = XiMatiereCursus->ChercherParNumeroLibelle(ALibelle);
  if (entrees.empty()) return 0;
  TypeMatiereCursus entree;
  XiMatiereCursus->LireArticleExistant(entrees.front(), entree);
  return entree.NumeroElement;
}

bool TRequetesCursus::LibelleUtiliseDansCursus(std::string_view ATexte, std::span<const uint32_t> ACursus) const {
  std::vector<uint32_t> cursus(ACursus.begin(), ACursus.end());
  std::vector<uint32_t> modules;
  for (const uint32_t c : EnEnsemble(cursus)) {
    const std::vector<uint32_t> deCursus = XiRelationCursusModule->ListeModulesDeCursus(c);
    modules.insert(modules.end(), deCursus.begin(), deCursus.end());
  }
  return LibelleUtilise(*XiLibelleMatiereCursus, *XiMatiereCursus, ATexte, cursus, EnEnsemble(modules));
}

bool TRequetesCursus::LibelleUtiliseDansModule(std::string_view ATexte, uint32_t AModule) const {
  return LibelleUtilise(*XiLibelleMatiereCursus, *XiMatiereCursus, ATexte, {}, {AModule});
}

}  // namespace korvo

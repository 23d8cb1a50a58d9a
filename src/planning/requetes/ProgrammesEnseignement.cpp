#include "planning/requetes/ProgrammesEnseignement.h"

#include <algorithm>
#include <map>
#include <set>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_ProgrammeContenu.h"
#include "planning/schema/TableZK_RelationProgrammeRessource.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

namespace {

bool EstProfesseur(TBaseXiZK& ABase, uint32_t ARessource) {
  const TypeRessource* ressource = ABase.XiRessource->Contenu(ARessource);
  return ressource && ressource->Genre == Professeur;
}

// The contents of the programme in the order of the (programme, order) key.
std::vector<uint32_t> ContenusParOrdre(TBaseXiZK& ABase, uint32_t AProgramme) {
  TypeProgrammeContenu cle;
  cle.NoProgramme = AProgramme;
  return ABase.XiProgrammeContenu->IndexProgrammeOrdre->ChercherNumeros(cle, 1).Items();
}

}  // namespace

std::vector<uint32_t> RessourcesDuServiceDeProgramme(uint32_t AProgramme, uint32_t AIdentRPR, uint32_t AMatiere,
                                                     bool AProfesseurs) {
  TBaseXiZK& base = BaseZKEnCours();
  TypeRelationProgrammeRessource cle;
  cle.NumeroProgramme = AProgramme;
  cle.NumeroMatiere = AMatiere;
  cle.IdentRPR = AIdentRPR;
  std::vector<uint32_t> ressources;
  for (const uint32_t n :
       base.XiRelationProgrammeRessource->IndexProgrammeMatiereIdentRessource->ChercherNumeros(cle, 3).Items()) {
    const uint32_t ressource = base.XiRelationProgrammeRessource->Contenu(n)->NumeroRessource;
    if (EstProfesseur(base, ressource) == AProfesseurs) ressources.push_back(ressource);
  }
  return EnEnsemble(ressources);
}

std::vector<uint32_t> ProgrammesDeRessource(uint32_t ARessource, bool AProfesseur) {
  TBaseXiZK& base = BaseZKEnCours();
  if (!base.XiRessource->Contenu(ARessource) || EstProfesseur(base, ARessource) != AProfesseur) return {};
  TypeRelationProgrammeRessource cle;
  cle.NumeroRessource = ARessource;
  std::vector<uint32_t> programmes;
  for (const uint32_t n : base.XiRelationProgrammeRessource->IndexRessourceProgramme->ChercherNumeros(cle, 1).Items())
    programmes.push_back(base.XiRelationProgrammeRessource->Contenu(n)->NumeroProgramme);
  return EnEnsemble(programmes);
}

uint32_t IdentServiceDeProgramme(uint32_t ARessourceProgramme, const std::vector<uint32_t>& AProfesseurs,
                                 uint32_t AMatiere, const std::vector<uint32_t>& AAutresRessources) {
  TBaseXiZK& base = BaseZKEnCours();
  std::vector<uint32_t> professeurs = AProfesseurs, autres = AAutresRessources;
  EnEnsemble(professeurs);
  EnEnsemble(autres);
  TypeRelationProgrammeRessource cle;
  cle.NumeroMatiere = AMatiere;
  std::map<uint32_t, std::set<uint32_t>> servicesParProgramme;
  for (const uint32_t n : base.XiRelationProgrammeRessource->IndexNumeroMatiere->ChercherNumeros(cle, 1).Items()) {
    const TypeRelationProgrammeRessource& ligne = *base.XiRelationProgrammeRessource->Contenu(n);
    servicesParProgramme[ligne.NumeroProgramme].insert(ligne.IdentRPR);
  }
  uint32_t trouve = 0;
  for (const auto& [programme, services] : servicesParProgramme) {
    if (RessourceDuProgramme(programme) != ARessourceProgramme) continue;
    for (const uint32_t service : services)
      if (RessourcesDuServiceDeProgramme(programme, service, AMatiere, false) == autres &&
          RessourcesDuServiceDeProgramme(programme, service, AMatiere, true) == professeurs) {
        trouve = service;
        break;
      }
  }
  return trouve;
}

uint32_t RessourceDuProgramme(uint32_t AProgramme) {
  const TypeProgramme* programme = BaseZKEnCours().XiProgramme->Contenu(AProgramme);
  return programme ? programme->NoRessource : 0;
}

std::vector<uint32_t> ContenusDuProgramme(uint32_t AProgramme) {
  if (AProgramme == 0) return {};
  TBaseXiZK& base = BaseZKEnCours();
  TypeProgrammeContenu cle;
  cle.NoProgramme = AProgramme;
  return base.XiProgrammeContenu->IndexProgrammeNom->ChercherNumeros(cle, 1).Items();
}

uint32_t ContenuDuProgrammeParOrdre(uint32_t AProgramme, int32_t ANoOrdre) {
  TypeProgrammeContenu cle;
  cle.NoProgramme = AProgramme;
  cle.NoOrdre = ANoOrdre;
  return BaseZKEnCours().XiProgrammeContenu->IndexProgrammeOrdre->ChercherPremier(cle, 2);
}

bool PourContenusDuProgramme(uint32_t AProgramme, int32_t ALimiteOrdre, const TRappelCurseurs& ARappel, void* AData) {
  TBaseXiZK& base = BaseZKEnCours();
  std::vector<uint32_t> contenus;
  for (const uint32_t c : ContenusParOrdre(base, AProgramme))
    if (ALimiteOrdre == 0 || base.XiProgrammeContenu->Contenu(c)->NoOrdre < ALimiteOrdre) contenus.push_back(c);
  std::sort(contenus.begin(), contenus.end());
  TCurseurSauve<TypeProgrammeContenu> sauve(base.XiProgrammeContenu);
  for (const uint32_t c : contenus)
    if (base.XiProgrammeContenu->Curseur()->Acceder(c) && ARappel(base, AData)) return true;
  return false;
}

uint32_t ProgrammeDuContenu(uint32_t AContenu) {
  const TypeProgrammeContenu* contenu = BaseZKEnCours().XiProgrammeContenu->Contenu(AContenu);
  return contenu ? contenu->NoProgramme : 0;
}

int32_t NoOrdreContenu(uint32_t AContenu) {
  const TypeProgrammeContenu* contenu = BaseZKEnCours().XiProgrammeContenu->Contenu(AContenu);
  return contenu ? contenu->NoOrdre : 0;
}

int32_t NoOrdreContenuCourant() { return BaseZKEnCours().XiProgrammeContenu->Curseur()->Contenu.NoOrdre; }

int32_t ProchainNoOrdreContenu(uint32_t AProgramme) {
  TBaseXiZK& base = BaseZKEnCours();
  int32_t plusHaut = 0;
  for (const uint32_t c : ContenusParOrdre(base, AProgramme))
    plusHaut = std::max(plusHaut, base.XiProgrammeContenu->Contenu(c)->NoOrdre);
  return plusHaut + 1;
}

bool DecalerContenusApres(uint32_t AProgramme, int32_t ANoOrdre) {
  TBaseXiZK& base = BaseZKEnCours();
  std::vector<std::pair<uint32_t, int32_t>> aDecaler;
  for (const uint32_t c : ContenusParOrdre(base, AProgramme)) {
    const int32_t ordre = base.XiProgrammeContenu->Contenu(c)->NoOrdre;
    if (ordre > ANoOrdre) aDecaler.emplace_back(c, ordre);
  }
  bool tous = true;
  for (const auto& [contenu, ordre] : aDecaler) tous = ModifierNoOrdreContenu(contenu, ordre - 1) && tous;
  return tous;
}

bool ModifierNoOrdreContenu(uint32_t AContenu, int32_t ANoOrdre) {
  try {
    ServiceProgrammeContenu(BaseZKEnCours())->ModifierNoOrdre(AContenu, ANoOrdre, false);
    return true;
  } catch (...) {
    JournaliserExceptionCourante(
        "Base", Format(ProgrammesEnseignement_RS_AppelServiceContenu, {"ModifierNoOrdreContenu", AContenu}));
    return false;
  }
}

bool SupprimerContenus(const std::vector<uint32_t>& AContenus) {
  if (AContenus.empty()) return true;
  try {
    const TRef<IResultat> resultat =
        ServiceProgrammeContenu(BaseZKEnCours())->SupprimerTableau(AContenus, OOT_ContinuerSiErreur);
    return !(resultat && resultat->EstErreur());
  } catch (...) {
    JournaliserExceptionCourante(
        "Base", Format(ProgrammesEnseignement_RS_AppelServiceContenu, {"SupprimerContenus", AContenus.front()}));
    return false;
  }
}

}  // namespace korvo

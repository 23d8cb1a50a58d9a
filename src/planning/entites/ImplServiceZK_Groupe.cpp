#include "planning/entites/ImplServiceZK_Groupe.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "bases/NetResultat.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/evaluation/ParcoursRessources.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_RelationServiceNotationModuleNotation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/ImplServiceZK_RessourceInterne.h"
#include "planning/services/ResultatDebug.h"
#include "planning/services/ServicesVoisinsParametresTemps.h"

namespace korvo {

namespace {

TRequetesZK& RequetesDe(TBaseXiZK& ABase) {
  TRequetesZK* requetes = RequetesZK(ABase);
  if (!requetes) throw Exception("Requêtes de la base absentes");
  return *requetes;
}

bool Contient(const std::vector<uint32_t>& AListe, uint32_t ANumero) {
  return std::find(AListe.begin(), AListe.end(), ANumero) != AListe.end();
}

// The grading services of the number taken as a resource: its own relations, then those of its grading modules.
std::vector<uint32_t> ServicesNotationDeRessource(TBaseXiZK& ABase, uint32_t ANumero) {
  std::vector<uint32_t> services = ABase.XiRelationRessourceServiceNotation->ListeServicesDeRessource(ANumero);
  for (uint32_t module : ABase.XiModuleNotation->ChercherParNumeroRessource(ANumero))
    for (uint32_t s : ABase.XiRelationServiceNotationModuleNotation->ListeServicesDeModule(module))
      if (!Contient(services, s)) services.push_back(s);
  return services;
}

}  // namespace

void TServiceGroupe::DefinirProxies() {
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceGroupe>();
  DeclarerSerialisateursParametres(info.get());
  TBaseXiZK& b = *BaseZK();
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", b.XiRessource);
  for (const char* m : {"AjouterComposante", "SoustraireComposante"}) {
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroRessource", b.XiRessource);
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroGroupe", b.XiRessource);
  }
  for (const char* p : {"ANumeroGroupeOrigine", "ANumeroComposante", "ANumeroGroupeDestinataire"})
    DeclarerParametreNumeroArticle(info.get(), "TransfererComposante", p, b.XiRessource);
  AjouterProxy(korvo::Creer<TProxyServiceRessource<IServiceGroupe>>(this, this).release());
}

void TServiceGroupe::VerifierAppelant() const {
  if (AppelDistant() && FGarde) FGarde->Verifier(nullptr);
}

void TServiceGroupe::Creer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif, TColor ACouleur,
                           uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  VerifierAppelant();
  CreerRessource(Groupe, ACode, ANom, {}, ACouleur, 0, true, AEffectif, 0, false, ANumeroCree);
}

void TServiceGroupe::LireComposanteEtGroupe(uint32_t AComposante, uint32_t AGroupe) {
  TBaseXiZK& b = *BaseZK();
  TypeRessource composante, groupe;
  b.XiRessource->LireArticleExistant(AComposante, composante);
  b.XiRessource->LireArticleExistant(AGroupe, groupe);
  if (!EstGenreDeClasse(composante.Genre) || groupe.Genre != Groupe) DeclencherContexteIncorrect();
}

bool TServiceGroupe::ComposanteCompatible(uint32_t AComposante, uint32_t AGroupe) {
  TBaseXiZK& b = *BaseZK();
  if (AComposante == AGroupe) return false;
  const TypeRessource* composante = b.XiRessource->Contenu(AComposante);
  const TypeRessource* groupe = b.XiRessource->Contenu(AGroupe);
  if (!composante || !groupe || !EstGenreDeClasse(composante->Genre) || groupe->Genre != Groupe) return false;
  const TRequetesRessources& ressources = *RequetesDe(b).Ressources;
  const std::vector<uint32_t> composantes = ressources.ListeComposantesDeGroupe(AGroupe);
  for (uint32_t n : IntervallesPresenceRessource(AComposante, RelationsCousinages))
    if (Contient(composantes, n)) return false;
  if (!RessourcesSansConflitDeCours(AComposante, AGroupe, true)) return false;
  if (!CoursSansIndisponibiliteDeRessource(AComposante, AGroupe)) return false;
  return b.XiRelationRessourceServiceNotation->ListeServicesDeRessource(AGroupe).empty() ||
         !b.XiRelationRessourcePeriodeNotation->ListePeriodesDeRessource(ressources.RessourceMere(AComposante)).empty();
}

void TServiceGroupe::AjouterComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    LireComposanteEtGroupe(ANumeroRessource, ANumeroGroupe);
    if (!ComposanteCompatible(ANumeroRessource, ANumeroGroupe)) RefuserRessource<TResultatBaseCreationImpossible>();
    std::ignore = AjouterLienRessources(ANumeroGroupe, ANumeroRessource);
    for (uint32_t cours : RequetesDe(b).Cours->CoursDeRessource(ANumeroGroupe)) {
      TypeCours k;
      b.XiCours->LireArticleExistant(cours, k);
      if (k.ParenteCours == CoursPere) continue;
      if (CoursEstProtege(cours)) RefuserRessource<TResultatBaseCreationImpossible>();
      ServiceCours(b)->AjouterRessource(cours, ANumeroRessource,
                                        b.XiRelationCours->DomaineRelations(ANumeroGroupe, cours), true);
    }
    for (uint32_t service : b.XiRelationRessourceServiceNotation->ListeServicesDeRessource(ANumeroGroupe)) {
      if (ServicesNotationDeRessource(b, service).empty()) {
        uint32_t relation = 0;
        ServiceServiceNotation(b)->AjouterRessource(service, ANumeroRessource, relation);
      } else if (!Contient(b.XiRelationRessourceServiceNotation->ListeServicesDeRessource(service), ANumeroRessource)) {
        ServiceServiceNotation(b)->EnleverRessource(service, ANumeroGroupe);
      }
    }
  });
}

void TServiceGroupe::SoustraireComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    LireComposanteEtGroupe(ANumeroRessource, ANumeroGroupe);
    SupprimerRelationsEntreLesRessources(ANumeroGroupe, ANumeroRessource);
    for (uint32_t cours : RequetesDe(b).Cours->CoursDeRessource(ANumeroGroupe)) {
      TypeCours k;
      b.XiCours->LireArticleExistant(cours, k);
      if (k.ParenteCours == CoursPere || CoursEstProtege(cours)) continue;
      ServiceCours(b)->SoustraireRessource(cours, ANumeroRessource, DomaineAnneeComplete, DomaineAnneeComplete, false);
    }
    for (uint32_t service : b.XiRelationRessourceServiceNotation->ListeServicesDeRessource(ANumeroGroupe))
      if (ServicesNotationDeRessource(b, service).empty())
        ServiceServiceNotation(b)->EnleverRessource(service, ANumeroRessource);
  });
}

void TServiceGroupe::TransfererComposante(uint32_t ANumeroGroupeOrigine, uint32_t ANumeroComposante,
                                          uint32_t ANumeroGroupeDestinataire) {
  VerifierAppelant();
  EnTransaction([&] {
    SoustraireComposante(ANumeroComposante, ANumeroGroupeOrigine);
    AjouterComposante(ANumeroComposante, ANumeroGroupeDestinataire);
  });
}

}  // namespace korvo

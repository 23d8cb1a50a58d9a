#include "planning/entites/ImplServiceZK_StatutProfesseur.h"

#include <utility>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ServiceZK_Professeur.h"

namespace korvo {

void TServiceStatutProfesseur::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatBaseZK();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceStatutProfesseur>();
  TXiStatutProfesseur* xi = BaseZK()->XiStatutProfesseur;
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  DeclarerParametresNumeroArticleParNom(info.get(), {"ANumeroStatutProfesseur"}, xi);
  DeclarerParametreNumeroArticle(info.get(), "ModifierDomaineApplicationTableau", "ATableauStatutsProf.Elements", xi);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauStatuts.Elements", xi);
  RecenserProxyEntite<IServiceStatutProfesseur>(this);
}

template <class V>
void TServiceStatutProfesseur::ModifierChamp(uint32_t ANumero, V TypeStatutProfesseur::*AChamp, const V& AValeur) {
  VerifierAppelant();
  TXiStatutProfesseur& xi = *BaseZK()->XiStatutProfesseur;
  TypeStatutProfesseur s;
  xi.LireArticleExistant(ANumero, s);
  s.*AChamp = AValeur;
  xi.ModifierArticle(ANumero, s);
}

// ---- Creation ----

void TServiceStatutProfesseur::Creer(const std::string& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3,
                                     uint32_t& ANumeroCree) {
  VerifierAppelant();
  ANumeroCree = Creer(ANom, AQuotite, AT1, AT3);
}

uint32_t TServiceStatutProfesseur::Creer(const std::string& nom, int32_t quotite, int32_t t1, int32_t t3) {
  TXiStatutProfesseur& xi = *BaseZK()->XiStatutProfesseur;
  TypeStatutProfesseur s;
  xi.InitialiserArticle(s);
  s.Nom = nom;
  s.Quotite = quotite;
  s.T1 = t1;
  s.T3 = t3;
  return xi.CreerArticle(s);
}

// ---- Fields ----

void TServiceStatutProfesseur::ModifierNom(uint32_t ANumeroStatutProfesseur, const std::string& ANom) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiStatutProfesseur, ANumeroStatutProfesseur, &TypeStatutProfesseur::Nom, ANom);
}
void TServiceStatutProfesseur::ModifierQuotite(uint32_t ANumeroStatutProfesseur, int32_t AQuotite) {
  ModifierChamp(ANumeroStatutProfesseur, &TypeStatutProfesseur::Quotite, AQuotite);
}
void TServiceStatutProfesseur::ModifierT1(uint32_t ANumeroStatutProfesseur, int32_t AT1) {
  ModifierChamp(ANumeroStatutProfesseur, &TypeStatutProfesseur::T1, AT1);
}
void TServiceStatutProfesseur::ModifierT2Forfait(uint32_t ANumeroStatutProfesseur, int32_t AT2Forfait) {
  ModifierChamp(ANumeroStatutProfesseur, &TypeStatutProfesseur::T2Forfait, AT2Forfait);
}
void TServiceStatutProfesseur::ModifierT3(uint32_t ANumeroStatutProfesseur, int32_t AT3) {
  ModifierChamp(ANumeroStatutProfesseur, &TypeStatutProfesseur::T3, AT3);
}
void TServiceStatutProfesseur::ModifierDefaut(uint32_t ANumeroStatutProfesseur, bool ADefaut) {
  ModifierChamp(ANumeroStatutProfesseur, &TypeStatutProfesseur::Defaut, ADefaut);
}
void TServiceStatutProfesseur::ModifierMaxT1ParSemaine(uint32_t ANumeroStatutProfesseur, int32_t AMaxT1) {
  ModifierChamp(ANumeroStatutProfesseur, &TypeStatutProfesseur::MaxT1ParSemaine, AMaxT1);
}
void TServiceStatutProfesseur::ModifierMaxT1ParCycle(uint32_t ANumeroStatutProfesseur, int32_t AMaxT1) {
  ModifierChamp(ANumeroStatutProfesseur, &TypeStatutProfesseur::MaxT1ParCycle, AMaxT1);
}
void TServiceStatutProfesseur::ModifierQuotiteHebdo(uint32_t ANumeroStatutProfesseur, int32_t AQuotite) {
  ModifierChamp(ANumeroStatutProfesseur, &TypeStatutProfesseur::QuotiteHebdomadaire, AQuotite);
}

void TServiceStatutProfesseur::ModifierDomaineApplication(uint32_t ANumeroStatutProfesseur,
                                                          const TypeDomaine& ADomaine) {
  VerifierAppelant();
  TXiStatutProfesseur& xi = *BaseZK()->XiStatutProfesseur;
  TypeStatutProfesseur s;
  xi.LireArticleExistant(ANumeroStatutProfesseur, s);
  // A status applies to some week.
  if (ADomaine.EstVide()) return;
  s.DomaineApplication = ADomaine;
  xi.ModifierArticle(ANumeroStatutProfesseur, s);
}

TRef<IResultat> TServiceStatutProfesseur::ModifierDomaineApplicationTableau(
    const std::vector<uint32_t>& ATableauStatutsProf, const TypeDomaine& ADomAAjouter, const TypeDomaine& ADomAEnlever,
    TypeOptionOperationTableau AOption) {
  TXiStatutProfesseur& xi = *BaseZK()->XiStatutProfesseur;
  return TableauSansReprise(CreerResultatModificationTableau(false), &xi, ATableauStatutsProf, AOption,
                            [&](uint32_t n) {
                              TypeStatutProfesseur s;
                              xi.LireArticleExistant(n, s);
                              ModifierDomaineApplication(n, (s.DomaineApplication + ADomAAjouter) - ADomAEnlever);
                            });
}

// ---- Deletion ----

void TServiceStatutProfesseur::Supprimer(uint32_t ANumeroStatutProfesseur) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  TXiStatutProfesseur& xi = *b.XiStatutProfesseur;
  VerifierSuppressionAutorisee(&xi, ANumeroStatutProfesseur);
  const bool etaitParDefaut = xi.Contenu(ANumeroStatutProfesseur)->Defaut;
  const uint32_t remplacant = xi.StatutLePlusProche(kRatioReference);
  const std::vector<uint32_t> professeurs = b.XiRessource->ListeProfesseursDeStatut(ANumeroStatutProfesseur);
  // Its teachers need another status to go to: refused before any of them moves.
  if (!professeurs.empty() && (remplacant == 0 || remplacant == ANumeroStatutProfesseur))
    DeclencherResultat<TResultatBaseAnnulationElementAffecteAAutreElement>();
  EnTransaction([&] {
    TRef<IServiceProfesseur> service = ServiceProfesseur(b);
    for (uint32_t p : professeurs) service->ModifierStatut(p, remplacant, true);
    xi.Supprimer(ANumeroStatutProfesseur);
    if (!etaitParDefaut) return;
    const uint32_t nouveau = xi.StatutLePlusProche(kRatioReference);
    if (nouveau == 0) return;
    TRef<IServiceStatutProfesseur> statuts = ServiceStatutProfesseur(b);
    // Every other default status loses its flag, so that one status alone is the default.
    std::vector<uint32_t> anciens;
    for (uint32_t n : xi.Numeros())
      if (n != nouveau && xi.Contenu(n)->Defaut) anciens.push_back(n);
    for (uint32_t ancien : anciens) {
      try {
        statuts->ModifierDefaut(ancien, false);
      } catch (const std::exception& e) {
        IgnorerException(e, "statut par défaut précédent non modifié");
      }
    }
    try {
      statuts->ModifierDefaut(nouveau, true);
    } catch (const std::exception& e) {
      IgnorerException(e, "nouveau statut par défaut non défini");
    }
  });
}

TRef<IResultat> TServiceStatutProfesseur::SupprimerTableau(const std::vector<uint32_t>& ATableauStatuts,
                                                           TypeOptionOperationTableau AOption) {
  return TableauSansReprise(CreerResultatSuppressionTableau(false), BaseZK()->XiStatutProfesseur, ATableauStatuts,
                            AOption, [&](uint32_t n) { Supprimer(n); });
}

}  // namespace korvo

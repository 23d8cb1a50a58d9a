#include "planning/entites/ImplServiceZK_Calendrier.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "bases/NetBase.h"
#include "bases/NetXi.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"
#include "planning/services/SerialisateurArticle.h"
#include "planning/stockage/NomCopie.h"

namespace korvo {

namespace {

// The periods every new calendar starts with: label, weeks, position, colour.
struct TypePeriodeStandard {
  const TChaineRessource* Libelle;
  TypeDomaine Domaine;
  uint32_t Ordre;
  TColor Couleur;
};

std::vector<TypePeriodeStandard> PeriodesStandard() {
  const TypeDomaine premier = TypeDomaine::Intervalle(1, 15), second = TypeDomaine::Intervalle(19, 33);
  return {{&ImplServiceZK_Calendrier_RS_Semestre1, premier, 1, 0xB5F3B5},
          {&ImplServiceZK_Calendrier_RS_Semestre2, second, 2, 0xFFCC99},
          {&ImplServiceZK_Calendrier_RS_AnneeComplete, premier + second, 3, 0xFFFF99}};
}

}  // namespace

void InitialiserResultatCalendrier() {
  UneSeuleFois([] {
    InitialiserResultatBase();
    DeclarerMetaInfoClasse<TResultatBaseAffectationCalendrierParDefaut>();
  });
}

TServiceCalendrier::TServiceCalendrier(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                       TBaseXiZK* ABaseZK, TRef<TGardeAppelsDistants> AGardeAdministrateur)
    : TServiceEntite(AListeProxies, ANetBase, ABaseZK), FGardeAdministrateur(std::move(AGardeAdministrateur)) {}

void TServiceCalendrier::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatBaseZK();
  InitialiserResultatDebug();
  InitialiserResultatCalendrier();
  InitialiserSerialisateurNumeroArticle();
  InitialiserSerialisateurArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceCalendrier>();
  TXiCalendrier* xi = BaseZK()->XiCalendrier;
  TXiCopieUtilisateur* copies = BaseZK()->XiCopieUtilisateur;
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroModele", xi);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  DeclarerParametreNumeroArticle(info.get(), "DupliquerTableau", "ATableauCalendrier.Elements", xi);
  DeclarerParametreNumeroArticle(info.get(), "DupliquerTableau", "ATableauCalendrierDupliques.Elements", xi);
  DeclarerParametreNumeroArticle(info.get(), "Modifier", "ANumeroCalendrier", xi);
  TNetXi* stockee = NetBase() ? dynamic_cast<TNetXi*>(NetBase()->GetNetDonneeParNom(NomStockageTable(xi))) : nullptr;
  DeclarerSerialisateurArticle<TypeCalendrier>(info.get(), "Modifier", "ACalendrier", stockee);
  for (const char* m : {"ModifierLibelle", "ModifierParDefaut", "ModifierProprietaire"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroCalendrier", xi);
  DeclarerParametreNumeroArticle(info.get(), "ModifierProprietaire", "ANumeroProprietaire", copies);
  DeclarerParametreNumeroArticle(info.get(), "ModifierProprietaireTableau", "ATableauCalendriers.Elements", xi);
  DeclarerParametreNumeroArticle(info.get(), "ModifierProprietaireTableau", "ANumeroProprietaire", copies);
  DeclarerParametreNumeroArticle(info.get(), "Supprimer", "ANumeroCalendrier", xi);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauCalendriers.Elements", xi);
  RecenserProxyEntite<IServiceCalendrier>(this);
}

TRef<IServicePeriode> TServiceCalendrier::Periodes() const {
  // The registry this service belongs to holds the period service too.
  return ServicePeriode(*ListeProxies());
}

void TServiceCalendrier::Creer(const std::string& ALibelle, uint32_t ANumeroModele, bool AEstParDefaut,
                               uint32_t& ANumeroCree) {
  VerifierAppelant(&DroitCreerCalendriers);
  ANumeroCree = Creer(ALibelle, ANumeroModele, AEstParDefaut);
}

uint32_t TServiceCalendrier::Creer(const std::string& ALibelle, uint32_t ANumeroModele, bool AEstParDefaut) {
  TXiCalendrier& xi = *BaseZK()->XiCalendrier;
  if (ALibelle.empty()) DeclencherContexteIncorrect();
  if (AEstParDefaut && xi.Nombre() != 0 && xi.NumeroParDefaut() != 0)
    DeclencherResultat<TResultatBaseModificationElementImpossible>();
  TypeCalendrier calendrier;
  if (ANumeroModele != 0) {
    xi.LireArticleExistant(ANumeroModele, calendrier);
    calendrier.Ident = 0;
  } else {
    xi.InitialiserArticle(calendrier);
  }
  calendrier.Libelle = ALibelle;
  calendrier.EstParDefaut = AEstParDefaut;
  uint32_t cree = 0;
  // The calendar comes with its periods, or not at all.
  EnTransaction([&] {
    cree = xi.CreerArticle(calendrier);
    TRef<IServicePeriode> periodes = Periodes();
    for (const TypePeriodeStandard& s : PeriodesStandard()) {
      uint32_t periode = 0;
      periodes->Creer(LireChaine(*s.Libelle), cree, s.Domaine, s.Ordre, periode);
      periodes->ModifierCouleur(periode, s.Couleur);
    }
  });
  return cree;
}

std::string TServiceCalendrier::NomCopieLibre(const std::string& ALibelle) const {
  TXiCalendrier& xi = *BaseZK()->XiCalendrier;
  TNomCopie noms(ALibelle, {}, {}, kLongueurNomCopie, kEssaisNomCopie, false);
  while (!noms.NombreMaximalEssaiAtteint()) {
    const std::string nom = noms.ProchainNomDestination();
    TypeCalendrier cle;
    cle.Libelle = nom;
    if (!nom.empty() && xi.IndexLibelle->ChercherPremier(cle) == 0) return nom;
  }
  DeclencherResultat<TResultatBaseCreationImpossible>();
}

TRef<IResultat> TServiceCalendrier::DupliquerTableau(const std::vector<uint32_t>& ATableauCalendrier,
                                                     std::vector<uint32_t>& ATableauCalendrierDupliques,
                                                     TypeOptionOperationTableau) {
  TBaseXiZK& b = *BaseZK();
  ATableauCalendrierDupliques.clear();
  for (uint32_t source : ATableauCalendrier) {
    EnTransaction([&] {
      TypeCalendrier original;
      b.XiCalendrier->LireArticleExistant(source, original);
      uint32_t copie = 0;
      Creer(NomCopieLibre(original.Libelle), 0, false, copie);
      // The standard periods make way for the source's.
      TRef<IServicePeriode> periodes = Periodes();
      IgnorerResultat(
          periodes->SupprimerTableau(b.XiPeriode->ChercherParNumeroCalendrier(copie), OOT_ContinuerSiErreur),
          "périodes standard de la copie de calendrier : une restante refuse la copie d'une période");
      for (uint32_t n : b.XiPeriode->ChercherParNumeroCalendrier(source)) {
        const TypePeriode p = *b.XiPeriode->Contenu(n);
        uint32_t periode = 0;
        periodes->Creer(p.Libelle, copie, p.Domaine, p.Ordre, periode);
        periodes->ModifierCouleur(periode, p.Couleur);
      }
      ATableauCalendrierDupliques.push_back(copie);
    });
  }
  std::sort(ATableauCalendrierDupliques.begin(), ATableauCalendrierDupliques.end());
  ATableauCalendrierDupliques.erase(std::unique(ATableauCalendrierDupliques.begin(), ATableauCalendrierDupliques.end()),
                                    ATableauCalendrierDupliques.end());
  return nullptr;
}

void TServiceCalendrier::Modifier(uint32_t ANumeroCalendrier, TypeCalendrier& ACalendrier) {
  VerifierAppelant(&DroitModifierCalendriers);
  TXiCalendrier& xi = *BaseZK()->XiCalendrier;
  TypeCalendrier stocke;
  xi.LireArticleExistant(ANumeroCalendrier, stocke);
  // The default flag moves only through ModifierParDefaut.
  ACalendrier.Ident = stocke.Ident;
  ACalendrier.EstParDefaut = stocke.EstParDefaut;
  xi.ModifierArticle(ANumeroCalendrier, ACalendrier);
  xi.LireArticleExistant(ANumeroCalendrier, ACalendrier);
}

void TServiceCalendrier::ModifierLibelle(uint32_t ANumeroCalendrier, const std::string& ALibelle) {
  VerifierAppelant(&DroitModifierCalendriers);
  ModifierChampArticle(*BaseZK()->XiCalendrier, ANumeroCalendrier, &TypeCalendrier::Libelle, ALibelle);
}

TRef<IResultat> TServiceCalendrier::ModifierParDefaut(uint32_t ANumeroCalendrier) {
  if (AppelDistant()) {
    if (!FGardeAdministrateur) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    FGardeAdministrateur->Verifier(nullptr);
  }
  VerifierAppelant(&DroitModifierCalendriers);
  TXiCalendrier& xi = *BaseZK()->XiCalendrier;
  const uint32_t defaut = xi.NumeroParDefaut();
  if (defaut != 0 && defaut == ANumeroCalendrier)
    return TRef<IResultat>(CreerRef<TResultatBaseAffectationCalendrierParDefaut>());
  EnTransaction([&] {
    TypeCalendrier c;
    xi.LireArticleExistant(defaut, c);
    c.EstParDefaut = false;
    xi.ModifierArticle(defaut, c);
    xi.LireArticleExistant(ANumeroCalendrier, c);
    c.EstParDefaut = true;
    xi.ModifierArticle(ANumeroCalendrier, c);
  });
  return nullptr;
}

TRef<IResultat> TServiceCalendrier::ModifierProprietaire(uint32_t ANumeroCalendrier, uint32_t ANumeroProprietaire) {
  VerifierAppelant(&DroitModifierCalendriers);
  ModifierChampArticle(*BaseZK()->XiCalendrier, ANumeroCalendrier, &TypeCalendrier::Proprietaire, ANumeroProprietaire);
  return nullptr;
}

TRef<IResultat> TServiceCalendrier::ModifierProprietaireTableau(const std::vector<uint32_t>& ATableauCalendriers,
                                                                uint32_t ANumeroProprietaire,
                                                                TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiCalendrier, ATableauCalendriers, AOption,
                          [&](uint32_t n) { return ModifierProprietaire(n, ANumeroProprietaire); });
}

void TServiceCalendrier::Supprimer(uint32_t ANumeroCalendrier) {
  VerifierAppelant(&DroitSupprimerCalendriers);
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    VerifierExistence(b.XiCalendrier, ANumeroCalendrier);
    IgnorerResultat(Periodes()->SupprimerTableau(b.XiPeriode->ChercherParNumeroCalendrier(ANumeroCalendrier),
                                                 OOT_ContinuerSiErreur),
                    "périodes du calendrier supprimé : une restante refuse sa suppression");
    // A calendar a resource uses stays, with its periods.
    TypeRessource cle;
    cle.NumeroCalendrier = ANumeroCalendrier;
    if (b.XiRessource->IndexNumeroCalendrier->ChercherPremier(cle) != 0)
      DeclencherResultat<TResultatBaseElementAffecteAAutreElement>();
    VerifierSuppressionAutorisee(b.XiCalendrier, ANumeroCalendrier);
    b.XiCalendrier->Supprimer(ANumeroCalendrier);
  });
}

TRef<IResultat> TServiceCalendrier::SupprimerTableau(const std::vector<uint32_t>& ATableauCalendriers,
                                                     TypeOptionOperationTableau AOption) {
  // The right is the whole call's.
  VerifierAppelant(&DroitSupprimerCalendriers);
  return SupprimerTableauDe(BaseZK()->XiCalendrier, ATableauCalendriers, AOption, [&](uint32_t n) { Supprimer(n); });
}

}  // namespace korvo

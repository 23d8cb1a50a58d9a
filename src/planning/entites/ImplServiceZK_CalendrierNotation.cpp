#include "planning/entites/ImplServiceZK_CalendrierNotation.h"

#include <algorithm>
#include <tuple>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ServicesVoisinsRessource.h"
#include "planning/stockage/NomCopie.h"

namespace korvo {

KORVO_RS(ServiceCalendrierNotation, Semestriel1, "Semestriel 1ere année");
KORVO_RS(ServiceCalendrierNotation, Semestriel2, "Semestriel 2ème année");
KORVO_RS(ServiceCalendrierNotation, Semestriel3, "Semestriel 3ème année");
KORVO_RS(ServiceCalendrierNotation, Semestriel4, "Semestriel 4ème année");
KORVO_RS(ServiceCalendrierNotation, Trimestriel, "Trimestriel");
KORVO_RS(ServiceCalendrierNotation, Partiel1, "Partiel 1");
KORVO_RS(ServiceCalendrierNotation, Partiel2, "Partiel 2");
KORVO_RS(ServiceCalendrierNotation, Examens, "Examens");

namespace {

// A name no article of the table has: the label's copy names, tried in turn; the last tried when none is free.
template <class X>
std::string NomCopieLibre(X& ATable, const std::string& ALibelle) {
  auto pris = [&](const std::string& ANom) {
    for (uint32_t n : ATable.Numeros())
      if (ATable.Contenu(n)->Libelle == ANom) return true;
    return false;
  };
  TNomCopie noms(ALibelle, {}, {}, 100, 30, false);
  std::string nom = noms.ProchainNomDestination();
  while (pris(nom) && !noms.NombreMaximalEssaiAtteint()) nom = noms.ProchainNomDestination();
  return nom;
}

}  // namespace

void TServiceCalendrierNotation::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceCalendrierNotation>();
  TXiCalendrierNotation* xi = BaseZK()->XiCalendrierNotation;
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  DeclarerParametreNumeroArticle(info.get(), "DupliquerTableau", "ATableauCalendrierNotation.Elements", xi);
  DeclarerParametreNumeroArticle(info.get(), "DupliquerTableau", "ATableauCalendrierNotationDupliques.Elements", xi);
  for (const char* m : {"ModifierLibelle", "Supprimer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroCalendrierNotation", xi);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauCalendriersNotation.Elements", xi);
  RecenserProxyEntite<IServiceCalendrierNotation>(this);
}

uint32_t TServiceCalendrierNotation::CreerCalendrier(const std::string& ALibelle) {
  VerifierAppelant(&DroitModifierPeriodesNotation);
  return CreerArticleAvec(*BaseZK()->XiCalendrierNotation, &TypeCalendrierNotation::Libelle, ALibelle);
}

void TServiceCalendrierNotation::CreerPeriode(const std::string& ALibelle, uint32_t ACalendrier, int32_t ADebut,
                                              int32_t AFin, TColor ACouleur) {
  TBaseXiZK& b = *BaseZK();
  const TDateTime premiere = b.ParametresTemps->GetPremiereDate();
  TRef<IServicePeriodeNotation> periodes = ServicePeriodeNotation(b);
  uint32_t periode = 0;
  periodes->Creer(ALibelle, ACalendrier, premiere + ADebut, premiere + AFin, periode);
  periodes->ModifierCouleur(periode, ACouleur);
}

void TServiceCalendrierNotation::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  EnTransaction([&] {
    const uint32_t calendrier = CreerCalendrier(ALibelle);
    CreerPeriode(ALibelle + "#1", calendrier, 0, 181, CouleurA);
    CreerPeriode(ALibelle + "#2", calendrier, 182, 363, CouleurB);
    ANumeroCree = calendrier;
  });
}

void TServiceCalendrierNotation::CreerArticlesExemples() {
  EnTransaction([&] {
    const TChaineRessource* semestriels[] = {
        &ServiceCalendrierNotation_RS_Semestriel1, &ServiceCalendrierNotation_RS_Semestriel2,
        &ServiceCalendrierNotation_RS_Semestriel3, &ServiceCalendrierNotation_RS_Semestriel4};
    const TChaineRessource* semestres[] = {&Chaines_ZK_RS_Semestre1, &Chaines_ZK_RS_Semestre2, &Chaines_ZK_RS_Semestre3,
                                           &Chaines_ZK_RS_Semestre4, &Chaines_ZK_RS_Semestre5, &Chaines_ZK_RS_Semestre6,
                                           &Chaines_ZK_RS_Semestre7, &Chaines_ZK_RS_Semestre8};
    for (size_t i = 0; i < 4; ++i) {
      const uint32_t calendrier = CreerCalendrier(LireChaine(*semestriels[i]));
      CreerPeriode(LireChaine(*semestres[2 * i]), calendrier, 0, 139, CouleurA);
      CreerPeriode(LireChaine(*semestres[2 * i + 1]), calendrier, 140, 272, CouleurB);
    }
    const uint32_t trimestriel = CreerCalendrier(LireChaine(ServiceCalendrierNotation_RS_Trimestriel));
    CreerPeriode(LireChaine(Chaines_ZK_RS_Trimestre1), trimestriel, 0, 90, CouleurA);
    CreerPeriode(LireChaine(Chaines_ZK_RS_Trimestre2), trimestriel, 91, 181, CouleurB);
    CreerPeriode(LireChaine(Chaines_ZK_RS_Trimestre3), trimestriel, 182, 272, CouleurC);
    // Periods in no calendar, without dates.
    TRef<IServicePeriodeNotation> periodes = ServicePeriodeNotation(*BaseZK());
    for (const TChaineRessource* libelle :
         {&ServiceCalendrierNotation_RS_Partiel1, &ServiceCalendrierNotation_RS_Partiel2,
          &ServiceCalendrierNotation_RS_Examens}) {
      uint32_t periode = 0;
      periodes->Creer(LireChaine(*libelle), 0, TDateTime(), TDateTime(), periode);
    }
  });
}

TRef<IResultat> TServiceCalendrierNotation::DupliquerTableau(const std::vector<uint32_t>& ATableauCalendrierNotation,
                                                             std::vector<uint32_t>& ATableauCalendrierNotationDupliques,
                                                             TypeOptionOperationTableau) {
  VerifierAppelant(&DroitModifierPeriodesNotation);
  TBaseXiZK& b = *BaseZK();
  std::vector<uint32_t> copies;
  auto rendre = [&] {
    std::sort(copies.begin(), copies.end());
    copies.erase(std::unique(copies.begin(), copies.end()), copies.end());
    ATableauCalendrierNotationDupliques = copies;
  };
  TRef<IServicePeriodeNotation> periodes = ServicePeriodeNotation(b);
  try {
    for (uint32_t source : ATableauCalendrierNotation)
      EnTransaction([&] {
        TypeCalendrierNotation calendrier;
        b.XiCalendrierNotation->LireArticleExistant(source, calendrier);
        const uint32_t copie = CreerCalendrier(NomCopieLibre(*b.XiCalendrierNotation, calendrier.Libelle));
        copies.push_back(copie);
        for (uint32_t p : b.XiPeriodeNotation->ChercherParNumeroCalendrierNotation(source)) {
          const TypePeriodeNotation periode = *b.XiPeriodeNotation->Contenu(p);
          uint32_t nouvelle = 0;
          periodes->Creer(NomCopieLibre(*b.XiPeriodeNotation, periode.Libelle), copie, periode.DateDebut,
                          periode.DateFin, nouvelle);
          periodes->ModifierCouleur(nouvelle, periode.Couleur);
        }
      });
  } catch (...) {
    rendre();
    throw;
  }
  rendre();
  return nullptr;
}

void TServiceCalendrierNotation::ModifierLibelle(uint32_t ANumeroCalendrierNotation, const std::string& ALibelle) {
  VerifierAppelant(&DroitModifierPeriodesNotation);
  ModifierChampArticle(*BaseZK()->XiCalendrierNotation, ANumeroCalendrierNotation, &TypeCalendrierNotation::Libelle,
                       ALibelle);
}

void TServiceCalendrierNotation::Supprimer(uint32_t ANumeroCalendrierNotation) {
  TBaseXiZK& b = *BaseZK();
  VerifierSuppressionAutorisee(b.XiCalendrierNotation, ANumeroCalendrierNotation);
  EnTransaction([&] {
    VerifierAppelant(&DroitModifierPeriodesNotation);
    const std::vector<uint32_t> periodes =
        b.XiPeriodeNotation->ChercherParNumeroCalendrierNotation(ANumeroCalendrierNotation);
    if (!periodes.empty())
      std::ignore = ServicePeriodeNotation(b)->SupprimerTableau(periodes, false, OOT_AnnulerSiErreur);
    // Its last period may have taken it already.
    if (b.XiCalendrierNotation->ArticleExiste(ANumeroCalendrierNotation))
      b.XiCalendrierNotation->Supprimer(ANumeroCalendrierNotation);
  });
}

TRef<IResultat> TServiceCalendrierNotation::SupprimerTableau(const std::vector<uint32_t>& ATableauCalendriersNotation,
                                                             TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiCalendrierNotation, ATableauCalendriersNotation, AOption,
                            [&](uint32_t n) { Supprimer(n); });
}

}  // namespace korvo

#include "http/clientweb/SupUtilitaireHttpSaisieNotes.h"

#include <string>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "http/clientweb/SupParametresHttpSaisie.h"
#include "http/clientweb/SupXmlDonnee.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesNotation.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationServicesNotation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ServicesVoisinsParametresTemps.h"

namespace korvo {

void TUtilitaireHttpSaisieNotes::Journaliser(std::string_view AAction) {
  JournaliserExceptionCourante("Application", "Saisie web : " + std::string(AAction), TGraviteEchec::Avertissement);
}

void TUtilitaireHttpSaisieNotes::JournaliserRefus(std::string_view AAction) {
  JournaliserEchec("Application", "Saisie web : " + std::string(AAction), "Droits insuffisants",
                   TGraviteEchec::Avertissement);
}

bool TUtilitaireHttpSaisieNotes::PeutTravaillerSur(const TParametresHttpSaisie& AParametres, uint32_t AService) const {
  if (AService == 0 || !FBase.XiServiceNotation->ArticleExiste(AService)) return false;
  TRequetesNotation& requetes = *RequetesZK(FBase)->Notation;
  if (!requetes.AppreciationParService(AService)) return false;
  if (AParametres.GenreUtilisateur == RessourceInternetAdministratifs) return true;
  if (AParametres.GenreUtilisateur != RessourceInternetEnseignants) return false;
  const uint32_t prof = AParametres.NumeroUtilisateur;
  return FBase.XiRessource->ArticleExiste(prof) && FBase.XiRessource->Contenu(prof)->Genre == Professeur &&
         requetes.EstProfesseurDeService(AService, prof);
}

bool TUtilitaireHttpSaisieNotes::PeriodeOuverte(uint32_t AService, uint32_t APeriode) const {
  return RequetesZK(FBase)->Notation->PeriodeNonClotureePourService(AService, APeriode);
}

void TUtilitaireHttpSaisieNotes::AppliquerParametresService(const TJSON* AJSON, uint32_t AService, uint32_t APeriode) {
  if (!AJSON || AService == 0) return;
  TRef<IServiceServiceNotation> service = ServiceServiceNotation(FBase);
  TJSONUtilitaire& json = FXml.UtilitaireJSON();
  const uint32_t pere = FBase.XiRelationServicesNotation->GetServicePere(AService);
  bool b = false;
  TypeNote note = 0;
  TypeArrondi arrondi = PasDArrondi;
  if (pere == 0 && TJSONUtilitaire::GetBoolean(AJSON, "facultatif", b))
    Garder("service facultatif", &DroitModifierCalculMoyenne, [&] { service->ModifierEstFacultatif(AService, b); });
  if (pere == 0 && json.GetNote(AJSON, "moyenneEliminatoireECTS", note))
    Garder("moyenne éliminatoire", &DroitGererServicesNotation, [&] {
      if (TRef<IResultat> r = service->ModifierMoyenneEliminatoireECTS({AService}, note, OOT_AnnulerSiErreur))
        if (r->EstErreur()) r->Declencher();
    });
  if (APeriode != 0) {
    if (TJSONUtilitaire::GetBoolean(AJSON, "moyenneParSousMatiere", b))
      Garder("moyenne par sous-matière", &DroitModifierCalculMoyenne,
             [&] { service->ModifierMoyenneParSousMatiereDePeriodeNotation(AService, APeriode, b); });
    if (TJSONUtilitaire::GetBoolean(AJSON, "avecBonusMalus", b))
      Garder("bonus/malus", &DroitModifierCalculMoyenne,
             [&] { service->ModifierAvecBonusDePeriodeNotation(AService, APeriode, b); });
    if (json.GetNote(AJSON, "ponderationNotePlusHaute", note))
      Garder("pondération note haute", &DroitModifierCalculMoyenne,
             [&] { service->ModifierCoefficientNoteHauteDePeriodeNotation(AService, APeriode, note); });
    if (json.GetNote(AJSON, "ponderationNotePlusBasse", note))
      Garder("pondération note basse", &DroitModifierCalculMoyenne,
             [&] { service->ModifierCoefficientNoteBasseDePeriodeNotation(AService, APeriode, note); });
    if (TJSONUtilitaire::GetArrondi(AJSON, "arrondiEleve", arrondi))
      Garder("arrondi élève", &DroitModifierCalculMoyenne,
             [&] { service->ModifierArrondiEleveDePeriodeNotation(AService, APeriode, arrondi); });
    if (TJSONUtilitaire::GetArrondi(AJSON, "arrondiClasse", arrondi))
      Garder("arrondi classe", &DroitModifierCalculMoyenne,
             [&] { service->ModifierArrondiClasseDePeriodeNotation(AService, APeriode, arrondi); });
  }
  if (json.GetNote(AJSON, "coefficient", note)) {
    TXiRelationPeriodeNotationServiceNotation& relations = *FBase.XiRelationPeriodeNotationServiceNotation;
    if (pere != 0) {
      // A sub-service: on the period, when it and its parent are both linked to it.
      if (APeriode != 0 && relations.TrouverRelation(APeriode, AService) != 0 &&
          relations.TrouverRelation(APeriode, pere) != 0)
        Garder("coefficient", &DroitModifierCalculMoyenne,
               [&] { service->ModifierCoefficientDePeriodeNotation(AService, APeriode, note); });
    } else {
      for (uint32_t periode : relations.ListePeriodesDeService(AService))
        if (PeriodeOuverte(AService, periode))
          Garder("coefficient", &DroitModifierCalculMoyenne,
                 [&] { service->ModifierCoefficientDePeriodeNotation(AService, periode, note); });
    }
  }
}

}  // namespace korvo

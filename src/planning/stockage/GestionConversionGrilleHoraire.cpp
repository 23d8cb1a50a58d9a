#include "planning/stockage/GestionConversionGrilleHoraire.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"

namespace korvo {

namespace {
bool EstPlace(TypeEtatCours etat) { return etat == Impose || etat == TjsPose || etat == Pose; }

[[noreturn]] void RefuserGrille(const TChaineRessource& quelle, int32_t placesParJour, int32_t heuresParJour) {
  LeverErreurNet<EExceptionLectureStream>(
      Format(GestionConversionGrilleHoraire_RS_GrilleNulle, {LireChaine(quelle), placesParJour, heuresParJour}));
}
}  // namespace

TGestionConversionGrilleHoraire::TGestionConversionGrilleHoraire(TInvocateurEvenementNetBase* evenements,
                                                                 TypeEnsembleJoursZK joursOuvres, int32_t heuresParJour,
                                                                 int32_t placesParJour, TBaseXiZK* baseXiZK)
    : FGestionnaireEvenements(evenements),
      FBaseXiZK(baseXiZK),
      FPlacesParJourChoisiPourConversion(placesParJour),
      FHeuresParJourChoisiPourConversion(heuresParJour),
      FJourOuvresChoisiPourConversion(joursOuvres) {
  if (placesParJour <= 0 || heuresParJour <= 0 || placesParJour / heuresParJour <= 0)
    RefuserGrille(GestionConversionGrilleHoraire_RS_GrilleChoisie, placesParJour, heuresParJour);
  if (FGestionnaireEvenements)
    FGestionnaireEvenements->Ajouter(
        TMethode<void(TNetBase*, TypeEvenementNetBase)>(this, &TGestionConversionGrilleHoraire::EvenementBase));
}

TGestionConversionGrilleHoraire::~TGestionConversionGrilleHoraire() { Desabonner(); }

void TGestionConversionGrilleHoraire::Desabonner() {
  if (FGestionnaireEvenements)
    FGestionnaireEvenements->Enlever(
        TMethode<void(TNetBase*, TypeEvenementNetBase)>(this, &TGestionConversionGrilleHoraire::EvenementBase));
  FGestionnaireEvenements = nullptr;
}

TGestionConversionGrilleHoraire* TGestionConversionGrilleHoraire::DeLaBase(TBaseXiZK* baseXiZK) {
  return baseXiZK ? dynamic_cast<TGestionConversionGrilleHoraire*>(ConversionGrilleEnCours(*baseXiZK)) : nullptr;
}

void TGestionConversionGrilleHoraire::AffecterDonneesLues() {
  const TParametresTemps& temps = *FBaseXiZK->ParametresTemps;
  const int32_t placesParJour = temps.GetPlacesParJour();
  const int32_t heuresParJour = temps.GetHeuresParJour();
  if (placesParJour <= 0 || heuresParJour <= 0 || placesParJour / heuresParJour <= 0)
    RefuserGrille(GestionConversionGrilleHoraire_RS_GrilleAncienne, placesParJour, heuresParJour);
  FJoursOuvresAConvertir = temps.GetJoursOuvres();
  FNONPLACEAConvertir = temps.GetPlacesParSemaine();
  FPlacesParJourAConvertir = placesParJour;
  FPlacesParHeureAConvertir = placesParJour / heuresParJour;
}

void TGestionConversionGrilleHoraire::AffecterDonneesChoisies() {
  TParametresTemps& temps = *FBaseXiZK->ParametresTemps;
  temps.SetPlacesParJour(FPlacesParJourChoisiPourConversion);
  temps.SetHeuresParJour(FHeuresParJourChoisiPourConversion);
  temps.SetJoursOuvres(FJourOuvresChoisiPourConversion);
}

int32_t TGestionConversionGrilleHoraire::PPJ() const { return FBaseXiZK->ParametresTemps->GetPlacesParJour(); }
int32_t TGestionConversionGrilleHoraire::PPH() const { return FBaseXiZK->ParametresTemps->PlacesParHeure(); }
int32_t TGestionConversionGrilleHoraire::NP() const { return FBaseXiZK->ParametresTemps->GetPlacesParSemaine(); }
const TJoursOuvres& TGestionConversionGrilleHoraire::JoursCourants() const {
  return FBaseXiZK->ParametresTemps->GetJoursOuvres();
}

int32_t TGestionConversionGrilleHoraire::AncienJour(int32_t place) const {
  // A place outside the old week (negative, or past its last working day) has no day: the grid's own lookup
  // would take it for Monday.
  if (FPlacesParJourAConvertir <= 0 || place < 0 || place >= FNONPLACEAConvertir) return 0;
  return FJoursOuvresAConvertir.IJourDansLaGrilleEnIJourZK(place / FPlacesParJourAConvertir);
}

int32_t TGestionConversionGrilleHoraire::Colonne(int32_t jour) const {
  return JoursCourants().IJourZKEnIJourDansLaGrille(jour, ZK_Lundi);
}

bool TGestionConversionGrilleHoraire::ConvertirPlace(int32_t place, int32_t duree, int32_t& nouvellePlace) const {
  nouvellePlace = 0;
  if (place == FNONPLACEAConvertir) return false;
  const int32_t jour = AncienJour(place);
  if (jour == 0 || !JoursCourants().EstUnJourOuvre(jour)) return false;
  const int32_t colonne = Colonne(jour);
  const int32_t h = PPH() * (place % FPlacesParJourAConvertir) / FPlacesParHeureAConvertir;
  if (duree + h - 1 >= PPJ()) return false;
  nouvellePlace = h + colonne * PPJ();
  return true;
}

bool TGestionConversionGrilleHoraire::ConvertirPlaceDebutEtPlaceFin(int32_t& placeDebut, int32_t& placeFin) const {
  const int32_t jourDebut = AncienJour(placeDebut);
  int32_t jourFin = AncienJour(placeFin);
  if (jourDebut == 0 || jourFin == 0) return false;
  const TJoursOuvres& jours = JoursCourants();
  const int32_t dpj = PPJ() - 1;
  // The range keeps its time: from the new place holding the start of its first place to the new place holding the
  // end of its last one (in units of 1 / (old places per hour × new places per hour) of an hour). A bound between
  // two new places is moved outward, so the whole old range stays covered.
  const int32_t tempsDebut = PPH() * (placeDebut % FPlacesParJourAConvertir);
  const int32_t tempsFin = PPH() * (placeFin % FPlacesParJourAConvertir + 1);
  int32_t hDebut = tempsDebut / FPlacesParHeureAConvertir;
  int32_t jour = jourDebut;
  while (!(jours.EstUnJourOuvre(jour) && dpj >= hDebut) && jour < jourFin) {
    hDebut = 0;
    ++jour;
  }
  if (!jours.EstUnJourOuvre(jour)) return false;
  const int32_t debut = hDebut + Colonne(jour) * PPJ();
  int32_t hFin = std::min((tempsFin + FPlacesParHeureAConvertir - 1) / FPlacesParHeureAConvertir - 1, dpj);
  while (!jours.EstUnJourOuvre(jourFin) && jour < jourFin) {
    hFin = dpj;
    --jourFin;
  }
  if (!jours.EstUnJourOuvre(jourFin)) return false;
  const int32_t fin = hFin + Colonne(jourFin) * PPJ();
  if (fin < debut) return false;
  placeDebut = debut;
  placeFin = fin;
  if (tempsDebut % FPlacesParHeureAConvertir != 0 || tempsFin % FPlacesParHeureAConvertir != 0) ++FPlagesAllongees;
  return true;
}

void TGestionConversionGrilleHoraire::ConvertirPlaceCours(TypeCours& cours) {
  if (FPlacesParHeureAConvertir <= 0) return;  // the old grid is not known (refused)
  const TypeEtatCours etat = cours.Etat;
  const int32_t ppj = PPJ();
  const int32_t np = NP();
  cours.Duree = PPH() * cours.Duree / FPlacesParHeureAConvertir;
  if (cours.Duree == 0) cours.Duree = 1;
  if (cours.Duree > ppj) cours.Duree = ppj;
  if (cours.Place == FNONPLACEAConvertir) {
    // Not placed in the old grid: not placed in the new one (a placed course there ends failed when put back).
    cours.Place = np;
  } else if (EstPlace(etat)) {
    const int32_t jour = AncienJour(cours.Place);
    bool converti = false;
    if (jour != 0 && JoursCourants().EstUnJourOuvre(jour)) {
      const int32_t h = PPH() * (cours.Place % FPlacesParJourAConvertir) / FPlacesParHeureAConvertir;
      if (cours.Duree + h - 1 < ppj) {
        cours.Place = ppj * Colonne(jour) + h;
        converti = true;
      }
    }
    if (!converti) {
      if (cours.CoursMobile && cours.ParenteCours != CoursPere) cours.DomaineCours = TypeDomaine();
      cours.Place = np;
      cours.Etat = EnEchec;
    }
  }
  SetInfosDeReplacement(cours.Ident, {cours.Place, etat, cours.DomaineCours});
  cours.Place = np;
  cours.Etat = APoser;
}

bool TGestionConversionGrilleHoraire::GetInfosDeReplacement(uint32_t identCours, TypeInfosPositionCours& infos) const {
  auto it = FInfosReplacementCours.find(identCours);
  if (it == FInfosReplacementCours.end()) return false;
  infos = it->second;
  return true;
}

void TGestionConversionGrilleHoraire::FinaliserTraitements() {
  TXiCours* xiCours = FBaseXiZK->XiCours;
  if (!xiCours) return;
  if (FServices) FServices->ActiverDerniereOperationCours(false);
  const TGardeSortie remise([this] {
    if (FServices) FServices->ActiverDerniereOperationCours(true);
  });
  const int32_t ppj = PPJ();
  const int32_t np = NP();
  std::vector<uint32_t> numeros;
  for (uint32_t n : *xiCours) numeros.push_back(n);
  for (uint32_t numero : numeros) {
    const TypeCours* contenu = xiCours->Contenu(numero);
    if (!contenu) continue;
    TypeInfosPositionCours infos;
    if (!GetInfosDeReplacement(contenu->Ident, infos) || !EstPlace(infos.Etat)) continue;
    TypeCours cours = *contenu;
    cours.Etat = APoser;
    xiCours->EcrireArticle(numero, cours);
    if (cours.Duree == 0) {
      cours.Duree = ppj;
      cours.Etat = EnEchec;
      xiCours->EcrireArticle(numero, cours);
      continue;
    }
    if (cours.ParenteCours == CoursPere) {
      cours.Place = np;
      cours.Etat = infos.Etat;
    } else if (infos.Place == np) {
      cours.Etat = EnEchec;
    } else {
      cours.Etat = infos.Etat;
      cours.Place = infos.Place;
    }
    cours.DomaineCours = infos.Domaine;
    xiCours->EcrireArticle(numero, cours);
    if (FServices && cours.ParenteCours != CoursPere && EstPlace(cours.Etat) && ppj > 0 &&
        FServices->EstSuperpose(numero, cours.Place / ppj, cours.Place % ppj, cours.DomaineCours))
      FServices->TenterModifierPlaceCours(numero, np, TypeDomaine());
  }
  if (!FServices) return;
  FServices->NotifierBatchCours();
  const std::vector<uint32_t> peres = xiCours->ListeCoursPeres();
  if (!peres.empty() && !FServices->ServiceCoursSuspendu()) FServices->CompacterTableau(peres);
}

void TGestionConversionGrilleHoraire::EvenementBase(TNetBase* base, TypeEvenementNetBase evenement) {
  if (evenement == evt_FinLectureBase) {
    FinaliserTraitements();
    if (FPlagesAllongees > 0)
      JournaliserEchec("Base", LireChaine(GestionConversionGrilleHoraire_RS_ConversionGrille),
                       Format(GestionConversionGrilleHoraire_RS_PlagesAllongees, {FPlagesAllongees}),
                       TGraviteEchec::Avertissement);
    if (base) base->SetModifiee(true);
  } else if (evenement == evt_AvantFermetureBase || evenement == evt_DestructionBase) {
    Desabonner();
  }
}

}  // namespace korvo

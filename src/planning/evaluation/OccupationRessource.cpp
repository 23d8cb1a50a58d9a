#include "planning/evaluation/OccupationRessource.h"

#include <algorithm>
#include <memory>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "planning/evaluation/ParcoursRessources.h"
#include "planning/evaluation/ServiceCoursProtege.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ConversionGrilleHoraire.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

namespace {

std::unique_ptr<TGrilleOccupation> FGrille;
bool FGrilleEnUsage = false;

int32_t PlacesSemaine() { return std::max(BaseZKEnCours().ParametresTemps->GetPlacesParSemaine(), 0); }

// The flags of an availability row over the grid's weeks.
TypeCelluleOccupation BitsDisponibilite(TypeGenreDisponibilite AGenre, bool AToutesSemaines) {
  if (AGenre == GRDisponibilite) return BitIndisponible | (AToutesSemaines ? BitIndispoToutesSemaines : 0);
  return BitVoeu | (AToutesSemaines ? BitVoeuToutesSemaines : 0);
}

void MarquerDisponibilites(TBaseXiZK& ABase, TGrilleOccupation& AGrille, uint32_t ARessource,
                           TypeGenreDisponibilite AGenre, bool AEstSalleMultiple) {
  for (uint32_t n : ABase.XiDisponibiliteRessource->DisponibilitesSurDomaine(ARessource, AGrille.Semaines)) {
    const TypeDisponibiliteRessource& d = *ABase.XiDisponibiliteRessource->Contenu(n);
    if (d.Genre != AGenre) continue;
    const TypeDomaine semaines = AGrille.Semaines * d.DomaineDisponibilite;
    const TypeCelluleOccupation bits = BitsDisponibilite(AGenre, AGrille.Semaines <= d.DomaineDisponibilite);
    const int32_t fin = std::min(d.PlaceFin, AGrille.PlacesSemaine - 1);
    for (int32_t place = std::max(d.PlaceDebut, 0); place <= fin; ++place) {
      for (int32_t semaine = 1; semaine <= NombreSemainesAnnee; ++semaine) {
        if (!semaines.Contient(semaine)) continue;
        TypeCelluleOccupation& cellule = AGrille.Cellule(semaine, place);
        cellule = (cellule & ~MasqueNombreOccupation) | bits;  // count 0, flags kept
      }
      if (AEstSalleMultiple) AGrille.Cellule(0, place) |= bits;
    }
  }
}

// The course service reads (first day, last day, first place of the day, last place of the day) as the days × places
// rectangle, or as one range when the days are whole: a range across days goes as the end of its first day, its
// whole days, and the start of its last day.
void AjouterPlagesDisponibilite(uint32_t ACours, TypeGenreDisponibilite AGenre, const TypeDomaine& ASemaines,
                                int32_t ADebut, int32_t AFin, int32_t APlacesParJour) {
  if (APlacesParJour <= 0 || ADebut / APlacesParJour == AFin / APlacesParJour) {
    TenterAjouterDisponibiliteCours(ACours, AGenre, ASemaines, ADebut, AFin);
    return;
  }
  int32_t debut = ADebut;
  if (debut % APlacesParJour != 0) {
    const int32_t finJour = (debut / APlacesParJour + 1) * APlacesParJour - 1;
    TenterAjouterDisponibiliteCours(ACours, AGenre, ASemaines, debut, finJour);
    debut = finJour + 1;
  }
  const int32_t finJoursEntiers =
      AFin % APlacesParJour == APlacesParJour - 1 ? AFin : AFin / APlacesParJour * APlacesParJour - 1;
  if (finJoursEntiers >= debut) {
    TenterAjouterDisponibiliteCours(ACours, AGenre, ASemaines, debut, finJoursEntiers);
    debut = finJoursEntiers + 1;
  }
  if (debut <= AFin) TenterAjouterDisponibiliteCours(ACours, AGenre, ASemaines, debut, AFin);
}

}  // namespace

void CompterCoursCourant(TBaseXiZK& ABase, TGrilleOccupation& AGrille, bool AEstSalleMultiple) {
  const uint32_t numero = ABase.XiCours->Curseur()->NumeroCourant();
  const TypeCours& cours = ABase.XiCours->Curseur()->Contenu;
  if (cours.ParenteCours == CoursPere || cours.Duree <= 0 || cours.Persistance != epBase) return;
  if (cours.Place < 0 || cours.Place >= AGrille.PlacesSemaine) return;
  const TypeDomaine semaines =
      AGrille.Semaines * ABase.XiRelationCours->Curseur()->Contenu.DomaineRelation * cours.DomaineCours;
  const int32_t fin = std::min(cours.Place + cours.Duree - 1, AGrille.PlacesSemaine - 1);
  for (int32_t semaine = 1; semaine <= NombreSemainesAnnee; ++semaine) {
    if (!semaines.Contient(semaine)) continue;
    for (int32_t place = cours.Place; place <= fin; ++place) {
      TypeCelluleOccupation& cellule = AGrille.Cellule(semaine, place);
      const uint32_t valeur = AEstSalleMultiple ? (cellule & MasqueNombreOccupation) + 1 : numero;
      cellule = (cellule & ~MasqueNombreOccupation) | (valeur & MasqueNombreOccupation);
    }
  }
}

void EncoderCelluleOccupation(bool AIndisponible, bool AIndispoToutesSemaines, bool AVoeu, bool AVoeuToutesSemaines,
                              uint32_t ANombre, TypeCelluleOccupation& ACellule) {
  ACellule = ANombre & MasqueNombreOccupation;
  if (AIndisponible) ACellule |= BitIndisponible | (AIndispoToutesSemaines ? BitIndispoToutesSemaines : 0);
  if (AVoeu) ACellule |= BitVoeu | (AVoeuToutesSemaines ? BitVoeuToutesSemaines : 0);
}

bool DecoderCelluleOccupation(TypeCelluleOccupation ACellule, uint32_t& ANombre, bool& AIndisponible,
                              bool& AIndispoToutesSemaines, bool& AVoeu, bool& AVoeuToutesSemaines) {
  ANombre = ACellule & MasqueNombreOccupation;
  AIndisponible = (ACellule & BitIndisponible) != 0;
  AIndispoToutesSemaines = AIndisponible && (ACellule & BitIndispoToutesSemaines) != 0;
  AVoeu = (ACellule & BitVoeu) != 0;
  AVoeuToutesSemaines = AVoeu && (ACellule & BitVoeuToutesSemaines) != 0;
  return AVoeuToutesSemaines;
}

TGrilleOccupation& GrilleOccupation() {
  if (!FGrille) throw Exception(OccupationRessource_RS_GrilleAbsente);
  return *FGrille;
}

void CreerGrilleOccupation() {
  FGrille = std::make_unique<TGrilleOccupation>();
  FGrille->PlacesSemaine = PlacesSemaine();
  for (auto& ligne : FGrille->Lignes) ligne.assign(static_cast<size_t>(FGrille->PlacesSemaine), 0);
}

void PreparerGrilleOccupation() {
  if (!FGrille) {
    CreerGrilleOccupation();
    FGrille->Semaines = DomaineAnneeComplete;
  } else {
    ViderGrilleOccupation();
  }
}

void ViderGrilleOccupation() {
  for (auto& ligne : GrilleOccupation().Lignes) std::fill(ligne.begin(), ligne.end(), 0);
}

void LibererGrilleOccupation() { FGrille.reset(); }
void LibererOccupation() {
  if (FGrille) LibererGrilleOccupation();
}

TUsageGrilleOccupation::TUsageGrilleOccupation() {
  if (FGrilleEnUsage) throw Exception(OccupationRessource_RS_GrilleEnUsage);
  PreparerGrilleOccupation();
  FGrilleEnUsage = true;
}

TUsageGrilleOccupation::~TUsageGrilleOccupation() {
  LibererOccupation();
  FGrilleEnUsage = false;
}

void CalculerOccupationRessourceCourante(bool AAvecIndisponibilites, const TypeDomaine& ASemaines,
                                         const TRappelOccupation& ARappel) {
  TBaseXiZK& base = BaseZKEnCours();
  PreparerGrilleOccupation();
  TGrilleOccupation& grille = GrilleOccupation();
  grille.Semaines = ASemaines;
  const uint32_t ressource = base.XiRessource->Curseur()->NumeroCourant();
  const TypeRessource* r = base.XiRessource->Contenu(ressource);
  if (!r) return;
  const bool multiple = r->Genre == Salle && r->NombreSalles > 1;
  if (AAvecIndisponibilites) {
    MarquerDisponibilites(base, grille, ressource, GRDisponibilite, multiple);
    MarquerDisponibilites(base, grille, ressource, GRVoeu, multiple);
  }
  if (ARappel) {
    ARappel(multiple);
  } else {
    const TRappelCurseurs compter = [&](TBaseXiZK& B, void*) {
      CompterCoursCourant(B, grille, multiple);
      return false;
    };
    if (multiple)
      PourChaqueCoursDeSalleEtSallesRattachees(compter, nullptr, true, ASemaines, false, false);
    else
      PourChaqueCoursDeRessource(compter, nullptr, true, ASemaines, false, false);
  }
  if (!multiple) return;
  for (int32_t place = 0; place < grille.PlacesSemaine; ++place) {
    uint32_t maximum = 0;
    for (int32_t semaine = 1; semaine <= NombreSemainesAnnee; ++semaine)
      if (ASemaines.Contient(semaine))
        maximum = std::max(maximum, grille.Cellule(semaine, place) & MasqueNombreOccupation);
    TypeCelluleOccupation& agregat = grille.Cellule(0, place);
    agregat = (agregat & ~MasqueNombreOccupation) | maximum;
  }
}

void InitialiserOccupation(TypeOccupation& AOccupation) {
  AOccupation.assign(static_cast<size_t>(PlacesSemaine() / 32 + 1), 0);
}

void EffacerOccupation(TypeOccupation& AOccupation) { std::fill(AOccupation.begin(), AOccupation.end(), 0); }

bool PlaceOccupee(const TypeOccupation& AOccupation, int32_t APlace) {
  const size_t mot = static_cast<size_t>(APlace) / 32;
  return APlace >= 0 && mot < AOccupation.size() && (AOccupation[mot] >> (APlace % 32)) & 1u;
}

void OccuperPlace(TypeOccupation& AOccupation, int32_t APlace) {
  const size_t mot = static_cast<size_t>(APlace) / 32;
  if (APlace >= 0 && mot < AOccupation.size()) AOccupation[mot] |= 1u << (APlace % 32);
}

void OccupationDisponibilitesCours(uint32_t ACours, TypeOccupation& AOccupation, TypeGenreDisponibilite AGenre) {
  TBaseXiZK& base = BaseZKEnCours();
  InitialiserOccupation(AOccupation);
  for (uint32_t n : base.XiDisponibiliteCours->ChercherParNumeroCoursEtGenre(ACours, AGenre)) {
    const TypeDisponibiliteCours& d = *base.XiDisponibiliteCours->Contenu(n);
    for (int32_t place = d.PlaceDebut; place <= d.PlaceFin; ++place) OccuperPlace(AOccupation, place);
  }
}

void EcrireDisponibilitesCours(TBaseXiZK& ABase, uint32_t ACours, const TypeOccupation& AOccupation,
                               TypeGenreDisponibilite AGenre, const TypeDomaine& ASemaines) {
  // The removal covers the base's own grid (where its availabilities already are); the places of AOccupation are
  // those of the grid being converted while a conversion is in progress.
  const int32_t dernierePlaceBase = ABase.ParametresTemps->GetPlacesParSemaine() - 1;
  const TConversionGrilleHoraire* conversion = ConversionGrilleEnCours(ABase);
  const int32_t dernierePlace = conversion ? conversion->PlacesSemaineAConvertir() - 1 : dernierePlaceBase;
  if (ASemaines == DomaineAnneeComplete)
    TenterSupprimerDisponibilitesCours(ACours, AGenre);
  else
    TenterEnleverDisponibiliteCours(ACours, AGenre, ASemaines, 0, dernierePlaceBase);
  for (int32_t place = 0; place <= dernierePlace; ++place) {
    if (!PlaceOccupee(AOccupation, place)) continue;
    int32_t debut = place;
    while (place + 1 <= dernierePlace && PlaceOccupee(AOccupation, place + 1)) ++place;
    int32_t fin = place;
    if (conversion && !conversion->ConvertirPlaceDebutEtPlaceFin(debut, fin)) continue;  // off the new grid
    AjouterPlagesDisponibilite(ACours, AGenre, ASemaines, debut, fin, ABase.ParametresTemps->GetPlacesParJour());
  }
}

}  // namespace korvo

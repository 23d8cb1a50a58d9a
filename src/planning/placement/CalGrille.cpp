#include "planning/placement/CalGrille.h"

#include <algorithm>

namespace korvo {

std::string TypeCoordGrille::Dump() const { return "<" + std::to_string(Jour) + ", " + std::to_string(Horaire) + ">"; }

void TypeGrille::Init(const TypeCoordGrille& ACoordDebut, const TypeCoordGrille& ACoordFin) {
  FCoordDebut = ACoordDebut;
  FCoordFin = ACoordFin;
  FNbJours = FCoordFin.Jour - FCoordDebut.Jour + 1;
  FNbHoraires = FCoordFin.Horaire - FCoordDebut.Horaire + 1;
}

TypeGrille TypeGrille::PlageTouchee(const TypeCoordGrille& ACoordRef, TypeHoraire ADureeRef,
                                    TypeHoraire ADureeEtudiee) const {
  TypeGrille resultat;
  if (!ContientJour(ACoordRef.Jour)) return resultat;
  const int64_t debut = std::max<int64_t>(FCoordDebut.Horaire, int64_t{ACoordRef.Horaire} - ADureeEtudiee + 1);
  const int64_t fin = std::min<int64_t>(FCoordFin.Horaire, int64_t{ACoordRef.Horaire} + ADureeRef - 1);
  if (debut > fin) return resultat;
  resultat.Init({ACoordRef.Jour, static_cast<TypeHoraire>(debut)}, {ACoordRef.Jour, static_cast<TypeHoraire>(fin)});
  return resultat;
}

bool TypeGrille::_Lineariser(const TypeCoordGrille& ACoord, int32_t& APosition) const {
  if (!Contient(ACoord)) return false;
  APosition = (ACoord.Jour - FCoordDebut.Jour) * FNbHoraires + (ACoord.Horaire - FCoordDebut.Horaire);
  return true;
}

bool TypeGrille::Suivante(TypeCoordGrille& ACoord) const {
  if (EstVide()) return false;
  if (ACoord.Horaire < FCoordFin.Horaire) {
    ++ACoord.Horaire;
    return true;
  }
  if (ACoord.Jour < FCoordFin.Jour) {
    ++ACoord.Jour;
    ACoord.Horaire = FCoordDebut.Horaire;
    return true;
  }
  return false;
}

int32_t TypeGrille::CasesCommunes(const TypeCoordGrille& A1, const TypeCoordGrille& B1, const TypeCoordGrille& A2,
                                  const TypeCoordGrille& B2) const {
  // Row-major positions with the grid's own number of slots per day, so that ranges over several days count
  // the cells they really share.
  const auto lineaire = [&](const TypeCoordGrille& c) {
    return (int64_t{c.Jour} - FCoordDebut.Jour) * FNbHoraires + (int64_t{c.Horaire} - FCoordDebut.Horaire);
  };
  const int64_t n = std::min(lineaire(B1), lineaire(B2)) - std::max(lineaire(A1), lineaire(A2)) + 1;
  return static_cast<int32_t>(std::clamp<int64_t>(n, 0, INT32_MAX));
}

bool TIterateurGrille::Suivant() {
  for (;;) {
    if (FEtat == Terminee) return false;
    if (FEtat == AvantPremiere) {
      if (FGrille.EstVide()) {
        FEtat = Terminee;
        return false;
      }
      FEtat = EnCours;
      FCourante = FGrille.FCoordDebut;
    } else if (!FGrille.Suivante(FCourante)) {
      FEtat = Terminee;
      return false;
    }
    if (FGrilleExclue.EstVide() || !FGrilleExclue.Contient(FCourante)) return true;
  }
}

void TypeListeNumerosEtDomaines::Ajouter(uint32_t ANumero, const TypeDomaine& ADomaine, int32_t ANbOccurrences) {
  if (FNbItems == Capacite()) FItems.resize(static_cast<size_t>(FNbItems + (FNbItems <= 29 ? 10 : 100)));
  FItems[static_cast<size_t>(FNbItems++)] = {ANumero, ADomaine, ANbOccurrences};
}

const TypeNumerosEtDomaines& TypeListeNumerosEtDomaines::Items() {
  FItems.resize(static_cast<size_t>(FNbItems));
  return FItems;
}

}  // namespace korvo

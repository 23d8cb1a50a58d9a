#include "serialisation/Valeurs/Type_SemaineEtPlace.h"

#include <algorithm>
#include <cmath>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "serialisation/Valeurs/FormatDateFrancais.h"

namespace korvo {

namespace {

constexpr int64_t MillisecondesParSemaine = 604800000;

bool LireEntier(std::string_view texte, int32_t& valeur) {
  if (texte.empty() || texte.size() > 2) return false;
  valeur = 0;
  for (char c : texte) {
    if (c < '0' || c > '9') return false;
    valeur = valeur * 10 + (c - '0');
  }
  return true;
}

}  // namespace

bool LibelleHeureEnHeure(std::string_view ALibelle, TDateTime& AHeure) {
  const std::string texte = Rogner(ALibelle);
  const std::string separateur = LireChaine(Type_SemaineEtPlace_RS_TIMESEPARATOR);
  const size_t position = texte.find(separateur);
  int32_t heures = 0, minutes = 0;
  const std::string_view vue(texte);
  if (position == std::string::npos) {
    // "hhnn" without separator.
    if (texte.size() != 4 || !LireEntier(vue.substr(0, 2), heures) || !LireEntier(vue.substr(2), minutes)) return false;
  } else {
    const std::string_view reste = vue.substr(position + separateur.size());
    if (!LireEntier(vue.substr(0, position), heures) || (!reste.empty() && !LireEntier(reste, minutes))) return false;
  }
  return EssayerEncoderHeure(heures, minutes, 0, 0, AHeure);
}

void TypeSemaineEtPlace::Initialize(TypeIntervalleDomaineHebdomadaire ASemaine, int32_t APlace,
                                    const TParametresSemaineEtPlace* AParametres) {
  Semaine = ASemaine;
  Place = APlace;
  Parametres = AParametres;
}

void TypeSemaineEtPlace::Initialize(TDateTime ADate, const TParametresSemaineEtPlace* AParametres) {
  Parametres = AParametres;
  const TDateTime premiere = Parametres->PremiereDate();
  const auto millisecondes = static_cast<int64_t>(std::floor(std::fabs(ADate - premiere) * MillisecondesParJour + 0.5));
  Semaine = static_cast<TypeIntervalleDomaineHebdomadaire>(
      std::min<int64_t>(millisecondes / MillisecondesParSemaine + 1, NombreSemainesAnnee));
  Place = 0;
  const int32_t placesParJour = Parametres->PlacesParJour();
  for (TDateTime jour = premiere + 7.0 * (Semaine - 1); jour < ADate; jour += 1)
    if (!Parametres->FJoursOuvres || Parametres->FJoursOuvres->EstUnJourOuvre(jour)) Place += placesParJour;
}

void TypeSemaineEtPlace::IncPlace(int32_t AValue) {
  const int32_t derniere = Parametres->PlacesParSemaine() - 1;
  for (int32_t i = 0; i < AValue; ++i)
    if (++Place > derniere) {
      Place = 0;
      ++Semaine;
    }
}

void TypeSemaineEtPlace::DecPlace(int32_t AValue) {
  const int32_t derniere = Parametres->PlacesParSemaine() - 1;
  for (int32_t i = 0; i < AValue; ++i)
    if (--Place < 0) {
      Place = derniere;
      --Semaine;
    }
}

int32_t TypeSemaineEtPlace::EnPlaceAnnuele() const { return (Semaine - 1) * Parametres->PlacesParSemaine() + Place; }

TDateTime TypeSemaineEtPlace::ToDateTime(TypePositionPlage APositionPlace) const {
  const int32_t jour = Parametres->FuncPlaceDansLaGrilleEnJourZK(Place);
  const int32_t placesParJour = Parametres->PlacesParJour();
  const std::string libelle = Parametres->LibelleHeures(APositionPlace, placesParJour > 0 ? Place % placesParJour : 0);
  TDateTime heure;
  if (!LibelleHeureEnHeure(libelle, heure))
    throw EConvertError(Format(Type_SemaineEtPlace_RS_LibelleHeureIncorrect, {libelle}));
  return Parametres->PremiereDate() + (7.0 * (Semaine - 1) + (jour - 1) + heure.Valeur());
}

std::string TypeSemaineEtPlace::ToString(bool AAvecArticles_LeA) const {
  return FormaterDateFrancaise(LireChaine(AAvecArticles_LeA ? Type_SemaineEtPlace_RS_SEMAINEETPLACE_LE_A
                                                            : Type_SemaineEtPlace_RS_SEMAINEETPLACE),
                               ToDateTime(H_Debut));
}

void TypeIntervalSemaineEtPlace::Initialize(TypeIntervalleDomaineHebdomadaire ASemaineDu, int32_t APlaceDu,
                                            TypeIntervalleDomaineHebdomadaire ASemaineAu, int32_t APlaceAu,
                                            const TParametresSemaineEtPlace* AParametres) {
  FParametres = AParametres;
  Du.Initialize(ASemaineDu, APlaceDu, AParametres);
  Au.Initialize(ASemaineAu, APlaceAu, AParametres);
}

int32_t TypeIntervalSemaineEtPlace::DureeEnPlaces() const {
  return (Au.Semaine - Du.Semaine) * FParametres->PlacesParSemaine() + Au.Place - Du.Place + 1;
}

bool TypeIntervalSemaineEtPlace::FullyContains(const TypeIntervalSemaineEtPlace& AInterval) const {
  return AInterval.Du >= Du && AInterval.Au <= Au;
}

bool TypeIntervalSemaineEtPlace::Intersects(const TypeIntervalSemaineEtPlace& AInterval1,
                                            const TypeIntervalSemaineEtPlace& AInterval2) {
  return AInterval1.Du <= AInterval2.Au && AInterval1.Au >= AInterval2.Du;
}

TypeIntervalSemaineEtPlace TypeIntervalSemaineEtPlace::GetIntersection(const TypeIntervalSemaineEtPlace& AInterval1,
                                                                       const TypeIntervalSemaineEtPlace& AInterval2) {
  TypeIntervalSemaineEtPlace resultat = AInterval1;
  resultat.Du = std::max(AInterval1.Du, AInterval2.Du);
  resultat.Au = std::min(AInterval1.Au, AInterval2.Au);
  return resultat;
}

bool TypeIntervalSemaineEtPlace::AreContiguous(const TypeIntervalSemaineEtPlace& AInterval1,
                                               const TypeIntervalSemaineEtPlace& AInterval2) {
  const auto suit = [](const TypeIntervalSemaineEtPlace& a, const TypeIntervalSemaineEtPlace& b) {
    if (a.Au.Semaine >= NombreSemainesAnnee && a.Au.Place >= a.Au.Parametres->PlacesParSemaine() - 1) return false;
    TypeSemaineEtPlace suivante = a.Au;
    suivante.IncPlace(1);
    return suivante == b.Du;
  };
  return suit(AInterval1, AInterval2) || suit(AInterval2, AInterval1);
}

std::string TypeIntervalSemaineEtPlace::ToString(bool AIgnorerDuAuSiMemeJour, bool AEnMinuscule,
                                                 bool AAvecLibelleJour) const {
  const TDateTime debut = Du.ToDateTime(H_Debut), fin = Au.ToDateTime(H_Fin);
  const bool memeJour = AIgnorerDuAuSiMemeJour && debut.Jour() == fin.Jour();
  const auto libelleJour = [](const TypeSemaineEtPlace& p) {
    return TJourZK::JourToStr(p.Parametres->FuncPlaceDansLaGrilleEnJourZK(p.Place), false, false, true);
  };
  const auto ecrire = [](const TChaineRessource& motif, TDateTime d) {
    return FormaterDateFrancaise(LireChaine(motif), d);
  };
  std::string texte;
  if (AAvecLibelleJour && memeJour)
    texte = Format(Type_SemaineEtPlace_RS_SEMAINEETPLACE_MEMEJOUR_DUAUJ,
                   {libelleJour(Du), ecrire(Type_SemaineEtPlace_RS_SEMAINEETPLACE_MEMEJOUR_DUJ, debut),
                    ecrire(Type_SemaineEtPlace_RS_SEMAINEETPLACE_MEMEJOUR_AUJ, fin)});
  else if (AAvecLibelleJour)
    texte = Format(Type_SemaineEtPlace_RS_SEMAINEETPLACE_DUAUJ,
                   {libelleJour(Du), ecrire(Type_SemaineEtPlace_RS_SEMAINEETPLACE_DUJ, debut), libelleJour(Au),
                    ecrire(Type_SemaineEtPlace_RS_SEMAINEETPLACE_AUJ, fin)});
  else if (memeJour)
    texte = Format(Type_SemaineEtPlace_RS_SEMAINEETPLACE_MEMEJOUR_DUAU,
                   {ecrire(Type_SemaineEtPlace_RS_SEMAINEETPLACE_MEMEJOUR_DU, debut),
                    ecrire(Type_SemaineEtPlace_RS_SEMAINEETPLACE_MEMEJOUR_AU, fin)});
  else
    texte = Format(Type_SemaineEtPlace_RS_SEMAINEETPLACE_DUAU, {ecrire(Type_SemaineEtPlace_RS_SEMAINEETPLACE_DU, debut),
                                                                ecrire(Type_SemaineEtPlace_RS_SEMAINEETPLACE_AU, fin)});
  return AEnMinuscule ? EnMinuscules(texte) : texte;
}

}  // namespace korvo

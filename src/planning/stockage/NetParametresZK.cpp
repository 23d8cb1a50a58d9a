#include "planning/stockage/NetParametresZK.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <set>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/NetBase.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_IndispoParDefaut.h"
#include "planning/schema/ParametresZK_LibelleHeure.h"
#include "planning/schema/ParametresZK_LibelleSequence.h"
#include "planning/schema/ParametresZK_ModificationTraduction.h"
#include "planning/schema/ParametresZK_Notation.h"
#include "planning/schema/ParametresZK_Proprietes.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/schema/ParametresZK_SauvegardeMonoposte.h"
#include "planning/schema/ParametresZK_Site.h"
#include "planning/schema/ParametresZK_StatutProfesseur.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/stockage/CarteIdentiteZK.h"
#include "planning/stockage/ChaineCourteNet.h"
#include "planning/stockage/ConversionImage.h"
#include "planning/stockage/GestionConversionGrilleHoraire.h"
#include "planning/stockage/I_ServiceEntete.h"
#include "serialisation/CustomFormateur.h"
#include "serialisation/Valeurs/SupJour.h"
#include "serialisation/Valeurs/Times.h"

namespace korvo {

namespace {

[[noreturn]] void Echec() {
  LeverErreurNet<EExceptionLectureFichier>(LireChaine(FichierNetBase_RS_ErreurLectureDonnees));
}
void Verifier(int32_t lu) {
  if (lu < 0) Echec();
}
int32_t LireI32(IFormatter* f) {
  int32_t v = 0;
  Verifier(f->LireLongInt(v));
  return v;
}
uint32_t LireU32(IFormatter* f) {
  uint32_t v = 0;
  Verifier(f->LireLongWord(v));
  return v;
}
bool LireBool(IFormatter* f) {
  bool v = false;
  Verifier(f->LireBoolean(v));
  return v;
}
TDateTime LireDate(IFormatter* f) {
  TDateTime v;
  Verifier(f->LireDateTime(v));
  return v;
}
std::string LireTexte(IFormatter* f) {
  std::string v;
  Verifier(f->LireString(v));
  return v;
}
// A stored place list: its count, then the places. A count that no list of places can have is damage.
std::vector<int32_t> LirePlaces(IFormatter* f) {
  const int32_t n = LireI32(f);
  if (n < 0 || n > 65536) LeverErreurNet<EExceptionLectureFichier>(Format(NetParametresZK_RS_NombrePlaces, {n}));
  std::vector<int32_t> places;
  places.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) places.push_back(LireI32(f));
  return places;
}
void EcrirePlaces(IFormatter* f, const std::vector<int32_t>& places) {
  f->EcrireLongInt(static_cast<int32_t>(places.size()));
  for (int32_t p : places) f->EcrireLongInt(p);
}

std::atomic<TDateTime (*)()> gHorloge{nullptr};

// Minutes since midnight of an "HHhMM" label; -1 when it is none.
int32_t MinutesDuLibelle(const std::string& t) {
  if (t.size() != 5 || t[2] != 'h') return -1;
  for (size_t i : {0u, 1u, 3u, 4u})
    if (t[i] < '0' || t[i] > '9') return -1;
  return ((t[0] - '0') * 10 + (t[1] - '0')) * 60 + (t[3] - '0') * 10 + (t[4] - '0');
}

}  // namespace

bool VersionInferieure(const TypeVersion& version, std::initializer_list<uint8_t> seuil, int32_t numeros) {
  const std::vector<uint8_t> s(seuil);
  const TypeVersion v = numeros > 0 ? TypeVersion::Create(version, numeros) : version;
  return TypeVersion::ComparerNumeros(v.Numeros, s) < 0;
}

// ---- TNetParametresBaseZK ----

TNetParametresBaseZK::TNetParametresBaseZK(TNetBase* base, TBaseXiZK* baseXiZK, TParametresBase* parametres,
                                           std::string nom)
    : TNetParametresBase(base, parametres, std::move(nom), false), FBaseXiZK(baseXiZK) {}

TypeVersion TNetParametresBaseZK::Version() const { return GetNetBase()->GetVersion(); }

TGestionConversionGrilleHoraire* TNetParametresBaseZK::Conversion() const {
  return FBaseXiZK ? TGestionConversionGrilleHoraire::DeLaBase(FBaseXiZK) : nullptr;
}

// ---- TPS ----

TNetParametresTemps::TNetParametresTemps(TNetBase* base, TBaseXiZK* baseXiZK)
    : TNetParametresBaseZK(base, baseXiZK, baseXiZK->ParametresTemps, "TPS") {}

void TNetParametresTemps::Ecrire(IFormatter* f) {
  EcrireNom(f);
  const TypeParametresTemps& v = FBaseXiZK->ParametresTemps->Valeurs();
  f->EcrireDateTime(v.PremiereDate);
  f->EcrireInt64(static_cast<int64_t>(v.DomaineVerrouillage.Valeur()));
  f->EcrireBoolean(v.ClotureAutomatique);
  f->EcrireLongWord(TJourZK::EnsembleJoursZKEnCardinal(v.JoursOuvres));
  f->EcrireDateTime(v.DateMajSMS);
  f->EcrireLongWord(static_cast<uint32_t>(v.PlacesParJour));
  f->EcrireLongWord(static_cast<uint32_t>(v.HeuresParJour));
}

void TNetParametresTemps::Lire(IFormatter* f) {
  VerifierNom(f);
  TypeParametresTemps v = FBaseXiZK->ParametresTemps->Valeurs();
  v.PremiereDate = LireDate(f);
  int64_t domaine = 0;
  Verifier(f->LireInt64(domaine));
  v.DomaineVerrouillage = TypeDomaine::DepuisValeur(static_cast<uint64_t>(domaine));
  v.ClotureAutomatique = LireBool(f);
  v.JoursOuvres = TJourZK::CardinalEnEnsembleJoursZK(LireU32(f));
  v.DateMajSMS = LireDate(f);
  v.PlacesParJour = static_cast<int32_t>(LireU32(f));
  v.HeuresParJour = static_cast<int32_t>(LireU32(f));
  // The year's week set is not stored: a base read has the whole year, as its initial grid gives it.
  v.Domaine = TypeDomaine::Intervalle(1, NombreSemainesAnnee);
  FBaseXiZK->ParametresTemps->RemplacerValeurs(v);
}

// ---- Label records ----

void EcrireLibelleHeureNet(IFormatter* f, const TypeLibelleHeure& libelle) {
  const TChaineCourte<6>& texte = libelle.Libelle;
  f->EcrireWord(texte.FLongueur);
  for (char16_t u : texte.FCaracteres) f->EcrireWord(static_cast<uint16_t>(u));
  f->EcrireBoolean(libelle.VisibleEcranVesk);
  f->EcrireBoolean(libelle.VisibleImpressionVesk);
  f->EcrireBoolean(libelle.VisibleEcranPlanning);
  f->EcrireBoolean(libelle.VisibleImpressionPlanning);
}

TypeLibelleHeure LireLibelleHeureNet(IFormatter* f, bool avantDix) {
  TChaineCourte<6> brut;
  Verifier(f->LireWord(brut.FLongueur));
  for (char16_t& u : brut.FCaracteres) {
    uint16_t w = 0;
    Verifier(f->LireWord(w));
    u = static_cast<char16_t>(w);
  }
  if (brut.FLongueur > 6)
    LeverErreurNet<EExceptionLectureFichier>(Format(NetParametresZK_RS_LongueurLibelle, {int32_t(brut.FLongueur)}));
  TypeLibelleHeure libelle;
  std::string texte = brut.Texte();
  if (texte.empty()) texte = TexteLibelleHeure(0);
  if (texte.front() == ' ') texte.front() = '0';
  libelle.Libelle = TChaineCourte<6>(Rogner(texte));
  libelle.VisibleEcranVesk = LireBool(f);
  libelle.VisibleImpressionVesk = LireBool(f);
  if (avantDix) {
    libelle.VisibleEcranPlanning = libelle.VisibleEcranVesk;
    libelle.VisibleImpressionPlanning = libelle.VisibleImpressionVesk;
  } else {
    libelle.VisibleEcranPlanning = LireBool(f);
    libelle.VisibleImpressionPlanning = LireBool(f);
  }
  return libelle;
}

// ---- LIBH ----

TNetParametresLibelleHeure::TNetParametresLibelleHeure(TNetBase* base, TBaseXiZK* baseXiZK)
    : TNetParametresBaseZK(base, baseXiZK, baseXiZK->ParametresLibelleHeure, "LIBH") {}

void TNetParametresLibelleHeure::Ecrire(IFormatter* f) {
  EcrireNom(f);
  TParametresLibelleHeure* p = FBaseXiZK->ParametresLibelleHeure;
  for (int32_t place = 0; place <= FBaseXiZK->ParametresTemps->DernierePlaceJour(); ++place) {
    EcrireLibelleHeureNet(f, p->GetLibelle(H_Debut, place));
    EcrireLibelleHeureNet(f, p->GetLibelle(H_Fin, place));
  }
}

void TNetParametresLibelleHeure::Lire(IFormatter* f) {
  VerifierNom(f);
  const bool avantDix = VersionInferieure(Version(), {10, 0, 0});
  TypeParametresLibelleHeure v = FBaseXiZK->ParametresLibelleHeure->Valeurs();
  constexpr int32_t kMax = NombreLibellesHeureParPosition;
  auto dans = [](int32_t place) { return place >= 0 && place < kMax; };
  TGestionConversionGrilleHoraire* conversion = Conversion();
  if (!conversion) {
    for (int32_t place = 0; place <= FBaseXiZK->ParametresTemps->DernierePlaceJour(); ++place) {
      TypeLibelleHeure debut = LireLibelleHeureNet(f, avantDix);
      TypeLibelleHeure fin = LireLibelleHeureNet(f, avantDix);
      if (!dans(place)) continue;
      v.Debut[static_cast<size_t>(place)] = debut;
      v.Fin[static_cast<size_t>(place)] = fin;
    }
    FBaseXiZK->ParametresLibelleHeure->RemplacerValeurs(v);
    return;
  }
  // The old grid's labels, converted to the chosen grid.
  const int32_t anciennesPPJ = conversion->PlacesParJourAConvertir();
  const int32_t anciennesPPH = conversion->PlacesParHeureAConvertir();
  std::vector<TypeLibelleHeure> debuts, fins;
  for (int32_t i = 0; i < anciennesPPJ; ++i) {
    debuts.push_back(LireLibelleHeureNet(f, avantDix));
    fins.push_back(LireLibelleHeureNet(f, avantDix));
  }
  const int32_t ppj = FBaseXiZK->ParametresTemps->GetPlacesParJour();
  const int32_t pph = FBaseXiZK->ParametresTemps->PlacesParHeure();
  int32_t derniere = -1;
  if (pph == anciennesPPH) {
    for (int32_t i = 0; i < std::min(anciennesPPJ, ppj); ++i) {
      if (!dans(i)) break;
      v.Debut[static_cast<size_t>(i)] = debuts[static_cast<size_t>(i)];
      v.Fin[static_cast<size_t>(i)] = fins[static_cast<size_t>(i)];
      derniere = i;
    }
  } else if (anciennesPPH > 0) {
    for (int32_t i = 0; i < anciennesPPJ; ++i) {
      const int32_t reste = i % anciennesPPH;
      if (reste != 0 && !(pph > 1 && 2 * reste == anciennesPPH)) continue;
      const int32_t nouvelle = i * pph / anciennesPPH;
      if (nouvelle > ppj + 1) break;
      const TypeLibelleHeure& ancien = debuts[static_cast<size_t>(i)];
      if (nouvelle > 0 && dans(nouvelle - 1)) v.Fin[static_cast<size_t>(nouvelle - 1)].Libelle = ancien.Libelle;
      if (nouvelle < ppj && dans(nouvelle)) {
        v.Debut[static_cast<size_t>(nouvelle)] = ancien;
        TypeLibelleHeure& fin = v.Fin[static_cast<size_t>(nouvelle)];
        const TypeLibelleHeure& ancienneFin = fins[static_cast<size_t>(i)];
        fin.VisibleEcranVesk = ancienneFin.VisibleEcranVesk;
        fin.VisibleImpressionVesk = ancienneFin.VisibleImpressionVesk;
        fin.VisibleEcranPlanning = ancienneFin.VisibleEcranPlanning;
        fin.VisibleImpressionPlanning = ancienneFin.VisibleImpressionPlanning;
        derniere = nouvelle;
      }
    }
    // The old day's end closes the last converted place: its end label is the old last end label (the walk
    // above only gives end labels from the start labels of the places that follow).
    const int32_t reste = anciennesPPJ % anciennesPPH;
    const int32_t fin = anciennesPPJ * pph / anciennesPPH;
    if (anciennesPPJ > 0 && (reste == 0 || (pph > 1 && 2 * reste == anciennesPPH)) && fin > 0 && fin <= ppj &&
        dans(fin - 1))
      v.Fin[static_cast<size_t>(fin - 1)].Libelle = fins[static_cast<size_t>(anciennesPPJ - 1)].Libelle;
  }
  // A longer day: the places past the old day continue from the last converted end label, one place length
  // after another.
  const int32_t anciennesHeures = anciennesPPH > 0 ? anciennesPPJ / anciennesPPH : 0;
  const int32_t heures = FBaseXiZK->ParametresTemps->GetHeuresParJour();
  if (anciennesHeures < heures && derniere >= 0 && pph > 0) {
    int32_t minutes = MinutesDuLibelle(v.Fin[static_cast<size_t>(derniere)].Libelle.Texte());
    const TypeLibelleHeure modele = v.Fin[static_cast<size_t>(derniere)];
    if (minutes >= 0)
      for (int32_t place = anciennesHeures * pph; place < ppj && dans(place); ++place) {
        if (place <= derniere) continue;
        TypeLibelleHeure debut = modele, fin = modele;
        debut.Libelle = TChaineCourte<6>(TexteLibelleHeure(minutes % (24 * 60)));
        minutes += 60 / pph;
        fin.Libelle = TChaineCourte<6>(TexteLibelleHeure(minutes % (24 * 60)));
        v.Debut[static_cast<size_t>(place)] = debut;
        v.Fin[static_cast<size_t>(place)] = fin;
      }
  }
  FBaseXiZK->ParametresLibelleHeure->RemplacerValeurs(v);
}

// ---- LIBS ----

TNetParametresLibelleSequence::TNetParametresLibelleSequence(TNetBase* base, TBaseXiZK* baseXiZK)
    : TNetParametresBaseZK(base, baseXiZK, baseXiZK->ParametresLibelleSequence, "LIBS") {}

void TNetParametresLibelleSequence::Ecrire(IFormatter* f) {
  EcrireNom(f);
  for (int32_t h = 0; h < FBaseXiZK->ParametresTemps->GetHeuresParJour(); ++h)
    EcrireLibelleHeureNet(f, FBaseXiZK->ParametresLibelleSequence->GetLibelle(h));
}

void TNetParametresLibelleSequence::Lire(IFormatter* f) {
  VerifierNom(f);
  int32_t heures = FBaseXiZK->ParametresTemps->GetHeuresParJour();
  if (TGestionConversionGrilleHoraire* conversion = Conversion())
    heures = conversion->PlacesParHeureAConvertir() > 0
                 ? conversion->PlacesParJourAConvertir() / conversion->PlacesParHeureAConvertir()
                 : 0;
  TypeParametresLibelleSequence v = FBaseXiZK->ParametresLibelleSequence->Valeurs();
  for (int32_t h = 0; h < heures; ++h) {
    TypeLibelleHeure libelle = LireLibelleHeureNet(f, false);
    if (h < NombreLibellesSequence) v.Sequences[static_cast<size_t>(h)] = libelle;
  }
  FBaseXiZK->ParametresLibelleSequence->RemplacerValeurs(v);
}

// ---- SIT ----

TNetParametresSite::TNetParametresSite(TNetBase* base, TBaseXiZK* baseXiZK)
    : TNetParametresBaseZK(base, baseXiZK, baseXiZK->ParametresSite, "SIT") {}

void TNetParametresSite::Ecrire(IFormatter* f) {
  EcrireNom(f);
  const TypeParametresSite& v = FBaseXiZK->ParametresSite->Valeurs();
  f->EcrireLongInt(static_cast<int32_t>(v.GenreActivation));
  for (size_t i = 0; i < 3; ++i) {
    f->EcrireBoolean(v.ActivationPause[i]);
    f->EcrireLongInt(v.PositionPause[i]);
  }
  for (int32_t m : v.MaxChangements) f->EcrireLongInt(m);
}

void TNetParametresSite::Lire(IFormatter* f) {
  VerifierNom(f);
  TypeParametresSite v = FBaseXiZK->ParametresSite->Valeurs();
  const int32_t genre = LireI32(f);
  if (genre < Aucune || genre > SurPauses)
    LeverErreurNet<EExceptionLectureFichier>(Format(NetParametresZK_RS_GenreActivation, {genre}));
  v.GenreActivation = static_cast<TypeGenreActivation>(genre);
  for (size_t i = 0; i < 3; ++i) {
    v.ActivationPause[i] = LireBool(f);
    v.PositionPause[i] = LireI32(f);
  }
  for (int32_t& m : v.MaxChangements) m = LireI32(f);
  FBaseXiZK->ParametresSite->RemplacerValeurs(v);
}

// ---- STPR ----

TNetParametresStatutProfesseur::TNetParametresStatutProfesseur(TNetBase* base, TBaseXiZK* baseXiZK)
    : TNetParametresBaseZK(base, baseXiZK, baseXiZK->ParametresStatutProfesseur, "STPR") {}

void TNetParametresStatutProfesseur::Ecrire(IFormatter* f) {
  EcrireNom(f);
  const TypeParametresStatutProfesseur& v = FBaseXiZK->ParametresStatutProfesseur->Valeurs();
  for (int32_t x :
       {v.DureeReference, v.NbMoisParDefaut, v.T3MinParDefaut, v.CycleT1, v.SeuilHSS, v.MaxHSS, v.SeuilHSA, v.MaxHSA})
    f->EcrireLongInt(x);
}

void TNetParametresStatutProfesseur::Lire(IFormatter* f) {
  VerifierNom(f);
  const bool centiemes = VersionInferieure(Version(), {11, 0, 0}, 3);
  auto duree = [&](int32_t lu) { return centiemes ? TCustomTime::CentihourToMinute(lu) : lu; };
  TypeParametresStatutProfesseur v;
  v.DureeReference = duree(LireI32(f));
  v.NbMoisParDefaut = LireI32(f);
  v.T3MinParDefaut = duree(LireI32(f));
  v.CycleT1 = LireI32(f);
  v.SeuilHSS = duree(LireI32(f));
  v.MaxHSS = duree(LireI32(f));
  v.SeuilHSA = duree(LireI32(f));
  v.MaxHSA = duree(LireI32(f));
  FBaseXiZK->ParametresStatutProfesseur->RemplacerValeurs(v);
}

// ---- INDISPO ----

TNetParametresIndispoParDefaut::TNetParametresIndispoParDefaut(TNetBase* base, TBaseXiZK* baseXiZK)
    : TNetParametresBaseZK(base, baseXiZK, baseXiZK->ParametresIndispoParDefaut, "INDISPO") {}

void TNetParametresIndispoParDefaut::Ecrire(IFormatter* f) {
  EcrireNom(f);
  const TypeParametresIndispoParDefaut& v = FBaseXiZK->ParametresIndispoParDefaut->Valeurs();
  EcrirePlaces(f, v.IndispoParDefautProfesseur);
  EcrirePlaces(f, v.VoeuParDefautProfesseur);
  EcrirePlaces(f, v.IndispoParDefautClasse);
  EcrirePlaces(f, v.VoeuParDefautClasse);
}

void TNetParametresIndispoParDefaut::Lire(IFormatter* f) {
  VerifierNom(f);
  TypeParametresIndispoParDefaut v;
  v.IndispoParDefautProfesseur = LirePlaces(f);
  v.VoeuParDefautProfesseur = LirePlaces(f);
  v.IndispoParDefautClasse = LirePlaces(f);
  v.VoeuParDefautClasse = LirePlaces(f);
  FBaseXiZK->ParametresIndispoParDefaut->RemplacerValeurs(v);
}

std::vector<int32_t> TNetParametresIndispoParDefaut::ConvertirPlaces(const TGestionConversionGrilleHoraire& conversion,
                                                                     const std::vector<int32_t>& places) {
  std::vector<int32_t> triees = places;
  std::sort(triees.begin(), triees.end());
  triees.erase(std::unique(triees.begin(), triees.end()), triees.end());
  std::set<int32_t> resultat;
  // Each place as a range of its own: it keeps its time in the new grid.
  for (const int32_t p : triees) {
    int32_t debut = p, fin = p;
    if (conversion.ConvertirPlaceDebutEtPlaceFin(debut, fin))
      for (int32_t q = debut; q <= fin; ++q) resultat.insert(q);
  }
  return {resultat.begin(), resultat.end()};
}

void TNetParametresIndispoParDefaut::ApresLecture() {
  TGestionConversionGrilleHoraire* conversion = Conversion();
  if (!conversion) return;
  TypeParametresIndispoParDefaut v = FBaseXiZK->ParametresIndispoParDefaut->Valeurs();
  for (auto* liste :
       {&v.IndispoParDefautProfesseur, &v.VoeuParDefautProfesseur, &v.IndispoParDefautClasse, &v.VoeuParDefautClasse})
    *liste = ConvertirPlaces(*conversion, *liste);
  FBaseXiZK->ParametresIndispoParDefaut->RemplacerValeurs(v);
}

// ---- ModifTraduction ----

TNetParametresModificationTraduction::TNetParametresModificationTraduction(TNetBase* base, TBaseXiZK* baseXiZK)
    : TNetParametresBaseZK(base, baseXiZK, baseXiZK->ParametresModificationTraduction, "ModifTraduction") {}

void TNetParametresModificationTraduction::Ecrire(IFormatter* f) {
  EcrireNom(f);
  f->EcrireBoolean(FBaseXiZK->ParametresModificationTraduction->GetAvecRemplacement());
}

void TNetParametresModificationTraduction::Lire(IFormatter* f) {
  VerifierNom(f);
  TypeParametresModificationTraduction v;
  v.AvecRemplacement = LireBool(f);
  FTraductionsLues.clear();
  if (VersionInferieure(Version(), {11, 0}, 2)) {
    const int32_t n = LireI32(f);
    if (n < 0 || n > 1000000) LeverErreurNet<EExceptionLectureFichier>(Format(NetParametresZK_RS_NombrePlaces, {n}));
    for (int32_t i = 0; i < n; ++i) {
      std::string defaut = LireTexte(f);
      std::string modifiee = LireTexte(f);
      FTraductionsLues.emplace_back(std::move(defaut), std::move(modifiee));
    }
    InsererTraductions();
  }
  FBaseXiZK->ParametresModificationTraduction->RemplacerValeurs(v);
}

void TNetParametresModificationTraduction::InsererTraductions() {
  TXiModificationTraduction* table = FBaseXiZK->XiModificationTraduction;
  if (!table) return;
  for (const auto& [defaut, modifiee] : FTraductionsLues) {
    // A default text has one change (the table's index is unique): the first pair read keeps it.
    if (table->ChercherParValeurDefaut(defaut) != 0) continue;
    TypeModificationTraduction article;
    table->InitialiserArticle(article);
    article.ValeurDefaut = defaut;
    article.ValeurModifiee = modifiee;
    table->CreerArticle(article);
  }
}

// ---- Notation ----

TNetParametresNotation::TNetParametresNotation(TNetBase* base, TBaseXiZK* baseXiZK)
    : TNetParametresBaseZK(base, baseXiZK, baseXiZK->ParametresNotation, "Notation") {}

void TNetParametresNotation::Ecrire(IFormatter* f) {
  EcrireNom(f);
  f->EcrireLongInt(FBaseXiZK->ParametresNotation->GetBaremeNotation());
}

void TNetParametresNotation::Lire(IFormatter* f) {
  VerifierNom(f);
  if (VersionInferieure(Version(), {11})) return;
  TypeParametresNotation v;
  v.BaremeNotation = LireI32(f);
  FBaseXiZK->ParametresNotation->RemplacerValeurs(v);
}

// ---- PROPRIETES ----

TNetParametresProprietes::TNetParametresProprietes(TNetBase* base, TBaseXiZK* baseXiZK)
    : TNetParametresBaseZK(base, baseXiZK, baseXiZK->ParametresProprietes, "PROPRIETES") {}

void TNetParametresProprietes::DefinirHorloge(TDateTime (*horloge)()) { gHorloge = horloge; }

TDateTime TNetParametresProprietes::Maintenant() {
  TDateTime (*horloge)() = gHorloge;
  return horloge ? horloge() : korvo::Maintenant();
}

void TNetParametresProprietes::Ecrire(IFormatter* f) {
  EcrireNom(f);
  TNetBase* base = GetNetBase();
  TypeParametresProprietes v = FBaseXiZK->ParametresProprietes->Valeurs();
  v.DateDerniereEcriture = base->EstDansEtat(ENB_SauvegardeComparaison) ? TDateTime() : Maintenant();
  // The card names the base file (for a base whose external files are handled apart, the base it refers to).
  std::string nom = base->EstDansEtat(ENB_FichiersExternes) && FBaseXiZK->XiFichierExterne
                        ? FBaseXiZK->XiFichierExterne->GetNomBase()
                        : base->GetNomFichier();
  nom = std::filesystem::path(nom).stem().string();
  TCarteIdentiteZK carte;
  TCarteIdentiteBaseZK::Remplir(carte, FBaseXiZK, nom);
  carte.DateEcriture = Maintenant();
  v.CarteIdentite = carte.EnXml();
  f->EcrireDateTime(v.DateDerniereEcriture);
  EcrireCanary(f);
  f->EcrireString(v.CarteIdentite);
  f->EcrireBoolean(v.VersionHebergee);
  f->EcrireLongWord(v.OptionsVS);
  f->EcrireBoolean(v.VerificationBaseNecessaire);
  // The record keeps what was written, without a change command.
  const bool sansCommandes = base->EstDansEtat(ENB_SansCommandes0);
  if (!sansCommandes) base->EntrerEtat(ENB_SansCommandes0);
  try {
    FBaseXiZK->ParametresProprietes->RemplacerValeurs(v);
  } catch (...) {
    if (!sansCommandes) base->SortirEtat(ENB_SansCommandes0);
    throw;
  }
  if (!sansCommandes) base->SortirEtat(ENB_SansCommandes0);
}

void TNetParametresProprietes::Lire(IFormatter* f) {
  VerifierNom(f);
  TypeParametresProprietes v = FBaseXiZK->ParametresProprietes->Valeurs();
  v.DateDerniereEcriture = LireDate(f);
  VerifierCanary(f);
  v.CarteIdentite = LireTexte(f);
  if (!VersionInferieure(Version(), {11})) {
    v.VersionHebergee = LireBool(f);
    v.OptionsVS = static_cast<TypeOptionsVS>(LireU32(f) & (OptionVS(OVS_EmploiDuTemps) | OptionVS(OVS_VieScolaire)));
    v.VerificationBaseNecessaire = LireBool(f);
  }
  if (VersionInferieure(GetNetBase()->GetVersionLue(), {11, 0, 5})) v.VerificationBaseNecessaire = true;
  FBaseXiZK->ParametresProprietes->RemplacerValeurs(v);
}

// ---- PRMSAUV / PRMSAUVMONO ----

TNetParametresSauvegarde::TNetParametresSauvegarde(TNetBase* base, TBaseXiZK* baseXiZK, bool monoposte)
    : TNetParametresBaseZK(base, baseXiZK,
                           monoposte ? static_cast<TParametresBase*>(baseXiZK->ParametresSauvegardeMonoposte)
                                     : static_cast<TParametresBase*>(baseXiZK->ParametresSauvegarde),
                           monoposte ? "PRMSAUVMONO" : "PRMSAUV"),
      FMonoposte(monoposte) {}

int32_t TNetParametresSauvegarde::FrequenceDeLAncienCode(int32_t code, bool monoposte) {
  static constexpr int32_t kCodes[5] = {2, 4, 6, 12, 24};
  static constexpr int32_t kFrequences[5] = {12, 6, 4, 2, 1};
  for (int32_t i = 0; i < 5; ++i)
    if ((monoposte ? i + 1 : kCodes[i]) == code) return kFrequences[i];
  return 24;
}

void TNetParametresSauvegarde::LireAncienFormat(IFormatter* f) {
  VerifierNom(f);
  auto* p = static_cast<TParametresCPSauvegarde*>(GetParametres());
  TypeParametresSauvegarde v = p->Valeurs();
  v.SauvegardeActive = LireBool(f);
  if (FMonoposte) {
    v.RepertoireSauvegarde = LireTexte(f);
    v.FrequenceSauvegarde = FrequenceDeLAncienCode(LireI32(f), true);
  } else {
    v.FrequenceSauvegarde = FrequenceDeLAncienCode(LireI32(f), false);
    v.RepertoireSauvegarde = Rogner(LireTexte(f));
  }
  LireDate(f);
  v.DateDerniereSauvegarde = TDateTime();
  p->RemplacerValeurs(v);
}

// ---- ETAB ----

TNetParametresEtablissementEntete::TNetParametresEtablissementEntete(TNetBase* base, TBaseXiZK* baseXiZK,
                                                                     IStockageEntete* service)
    : TNetParametresBaseZK(base, baseXiZK, nullptr, "ETAB") {
  if (VersionInferieure(Version(), {10, 0, 0}))
    base->Dictionnaire().AjouterConvertisseur(
        std::string(kConvertisseurEnteteAvant10),
        static_cast<IConvertisseurPostLecture*>(
            korvo::Creer<TConvertisseurParametreEnteteAvant10>(baseXiZK, service).release()));
}

void TNetParametresEtablissementEntete::Ecrire(IFormatter*) {
  LeverErreurNet<EExceptionEcritureFichier>(LireChaine(FichierNetBase_RS_AucuneClasseEcriture));
}

void TNetParametresEtablissementEntete::Lire(IFormatter* f) {
  VerifierNom(f);
  TypeEnteteCP e;
  const uint32_t taille = LireU32(f);
  int64_t restant = INT32_MAX;
  if (auto* binaire = dynamic_cast<TCustomFormateur*>(f); binaire && binaire->GetFlux())
    restant = binaire->GetFlux()->Restant();
  if (static_cast<int64_t>(taille) > restant)
    LeverErreurNet<EExceptionLectureFichier>(
        Format(NetParametresZK_RS_TailleLogo, {std::to_string(taille), std::to_string(restant)}));
  e.Logo.resize(taille);
  if (taille > 0 && f->LireBuffer(e.Logo.data(), static_cast<int32_t>(taille)) != static_cast<int32_t>(taille)) Echec();
  e.AfficherLeLogo = LireBool(f);
  e.TailleR = LireU32(f);
  e.TailleB = LireU32(f);
  e.AfficherLeTexte = LireBool(f);
  e.Proportions = LireBool(f);
  e.AffichageADroite = LireBool(f);
  e.AffichageCadre = LireBool(f);
  const uint8_t alignement = static_cast<uint8_t>(LireU32(f) & 0xFF);
  e.AlignementTexte = alignement <= at_Droit ? static_cast<TypeAlignementTexte>(alignement) : at_Gauche;
  for (size_t i = 0; i < NombreLignesLogo; ++i) {
    e.Texte[i] = LireTexte(f);
    e.AutorisationTexte[i] = LireBool(f);
    std::string police = LireTexte(f);
    if (i < NombrePolicesLogo) e.Police[i] = std::move(police);
    Verifier(f->LireWord(e.Height[i]));
    Verifier(f->LireWord(e.Style[i]));
    e.Couleur[i] = static_cast<TColor>(LireI32(f));
  }
  FEntete = std::move(e);
  if (VersionInferieure(Version(), {10, 0, 0}))
    if (TRef<IInterface> c = GetNetBase()->Dictionnaire().Get(kConvertisseurEnteteAvant10))
      if (auto* convertisseur = dynamic_cast<TConvertisseurParametreEnteteAvant10*>(c.get()))
        convertisseur->MemoriserEntete(FEntete);
}

void TConvertisseurParametreEnteteAvant10::MemoriserEntete(const TypeEnteteCP& entete) {
  FEntete = entete;
  if (!FEntete->Logo.empty())
    if (std::optional<std::vector<uint8_t>> jpeg = ConvertirImageEnJPEG(FEntete->Logo, ".bmp"))
      FEntete->Logo = std::move(*jpeg);
}

TRef<IResultat> TConvertisseurParametreEnteteAvant10::TraiterPostLecture() {
  if (!FEntete || !FBaseXiZK || !FBaseXiZK->XiEntete) return nullptr;
  TXiEntete* xi = FBaseXiZK->XiEntete;
  const uint32_t numero = xi->NumeroEntetePrincipal ? xi->NumeroEntetePrincipal : xi->ChercherEntetePrincipal();
  if (numero == 0) return nullptr;
  const TypeEnteteCP* actuel = xi->Contenu(numero);
  if (!actuel) return nullptr;
  TypeEnteteCP e = *FEntete;
  e.Ident = actuel->Ident;
  e.OrigineCreation = actuel->OrigineCreation;
  e.Libelle = actuel->Libelle;
  if (FService) return FService->ModifierSurModele(numero, e);
  xi->EcrireArticle(numero, e);
  return nullptr;
}

}  // namespace korvo

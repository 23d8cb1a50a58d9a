// TXiCours: the courses, centre of the planning: each with its place in the week grid, duration, weeks, subject,
// weightings, typology, site, owner, memo and who created and last changed it; parent courses and their children.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/schema/Type_Cours.h"
#include "planning/schema/Type_GenresReferences.h"
#include "serialisation/Valeurs/Domaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeCours {
  uint32_t Ident = 0;
  TypeParenteCours ParenteCours = CoursPere;
  TypeEtatCours Etat = EnEchec;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  bool CoursMobile = false;
  TypeEnsembleCompactabilite Compactabilite = 0;
  TypeGenreFractionnement Fractionnement = NonFractionnable;
  int32_t AnciennePlace = 0;
  int32_t Place = 0;  // places per week: not placed
  int32_t Duree = 0;  // in grid places
  int32_t NombreSemaines = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroPonderation = 0;
  uint32_t NumeroPonderationT2 = 0;
  uint32_t NumeroTypologie = 0;
  uint32_t NumeroRegroupement = 0;
  uint32_t NumeroRessourceEchec = 0;
  TColor CouleurRegroupement = 0;
  TypeRaisonEchec RaisonEchec = Indetermine;
  TColor Couleur = 0;
  TypeSmallSet Familles = 0;
  TypeProtectionAcces Protection = AccesLibre;
  uint32_t Proprietaire = 0;  // a user copy
  uint32_t NumeroMemo = 0;
  uint32_t EffectifCours = 0;
  TypeGenreModifiant GenreCreateur = dmUtilisateur;
  uint32_t Createur = 0;
  TypeGenreModifiant GenreDernierModifiant = dmUtilisateur;
  uint32_t DernierModifiant = 0;
  TDateTime DateModif;
  uint32_t DerniereModif = 0;
  TypeCausesReparation CauseReparation = 0;
  uint32_t NumeroSite = 0;
  TypePersistance Persistance = epBase;
  uint32_t NumeroCoursCopie = 0;  // the course this one copies
  TypeStatusExportationTaviron StatusExportationTaviron = STV_ExporterNotation;
  bool RespecterPauses = false;
  bool AppelOblig = false;
  friend bool operator==(const TypeCours&, const TypeCours&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeCours, (),
                      (Ident, ParenteCours, Etat, DomaineCours, DomainePotentiel, CoursMobile, Compactabilite,
                       Fractionnement, AnciennePlace, Place, Duree, NombreSemaines, NumeroMatiere, NumeroPonderation,
                       NumeroPonderationT2, NumeroTypologie, NumeroRegroupement, NumeroRessourceEchec,
                       CouleurRegroupement, RaisonEchec, Couleur, Familles, Protection, Proprietaire, NumeroMemo,
                       EffectifCours, GenreCreateur, Createur, GenreDernierModifiant, DernierModifiant, DateModif,
                       DerniereModif, CauseReparation, NumeroSite, Persistance, NumeroCoursCopie,
                       StatusExportationTaviron, RespecterPauses, AppelOblig))

class TParametresTemps;
class TXiCopieUtilisateur;
class TXiMatiere;
class TXiMemoCours;
class TXiPonderation;
class TXiRegroupementCours;
class TXiRessource;
class TXiSite;
class TXiTypologieCours;

class TXiCours_Base : public TXiClientServeur<TypeCours> {
  KORVO_CLASSE(TXiCours_Base, TXiClientServeur<TypeCours>)
 public:
  // The records and tables received are not owned; they belong to the same base.
  TXiCours_Base(TParametresTemps* AParametresTemps, TXiCopieUtilisateur* AXiCopieUtilisateur, TXiMatiere* AXiMatiere,
                TXiMemoCours* AXiMemoCours, TXiPonderation* AXiPonderation, TXiRegroupementCours* AXiRegroupementCours,
                TXiRessource* AXiRessource, TXiSite* AXiSite, TXiTypologieCours* AXiTypologieCours);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  // Each answers the matching courses in index order, empty when none.
  std::vector<uint32_t> ChercherParCreateur(TypeGenreModifiant AGenre, uint32_t ANumero);
  std::vector<uint32_t> ChercherParDernierModifiant(TypeGenreModifiant AGenre, uint32_t ANumero);
  // Whatever the protection.
  std::vector<uint32_t> ChercherParProprietaire(uint32_t ANumero);
  std::vector<uint32_t> ChercherParNumeroCoursCopie(uint32_t ANumero);
  std::vector<uint32_t> ChercherParNumeroMatiere(uint32_t ANumero);
  std::vector<uint32_t> ChercherParNumeroMemo(uint32_t ANumero);
  std::vector<uint32_t> ChercherParNumeroPonderation(uint32_t ANumero);
  std::vector<uint32_t> ChercherParNumeroPonderationT2(uint32_t ANumero);
  std::vector<uint32_t> ChercherParNumeroRegroupement(uint32_t ANumero);
  std::vector<uint32_t> ChercherParNumeroSite(uint32_t ANumero);
  std::vector<uint32_t> ChercherParNumeroTypologie(uint32_t ANumero);

  TParametresTemps* ParametresTemps = nullptr;
  TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
  TXiMatiere* XiMatiere = nullptr;
  TXiMemoCours* XiMemoCours = nullptr;
  TXiPonderation* XiPonderation = nullptr;
  TXiRegroupementCours* XiRegroupementCours = nullptr;
  TXiRessource* XiRessource = nullptr;
  TXiSite* XiSite = nullptr;
  TXiTypologieCours* XiTypologieCours = nullptr;
  // All non-unique.
  TIndex* IndexEtatParente = nullptr;
  TIndex* IndexNumeroMatiere = nullptr;
  TIndex* IndexPlace = nullptr;
  TIndex* IndexDernierModifiant = nullptr;
  TIndex* IndexParenteCours = nullptr;
  TIndex* IndexProprietaireProtection = nullptr;
  TIndex* IndexNumeroMemo = nullptr;
  TIndex* IndexCreateur = nullptr;
  TIndex* IndexGenreDernierModifiant = nullptr;
  TIndex* IndexNumeroCoursCopie = nullptr;
  TIndex* IndexNumeroPonderation = nullptr;
  TIndex* IndexNumeroPonderationT2 = nullptr;
  TIndex* IndexNumeroRegroupement = nullptr;
  TIndex* IndexNumeroRessourceEchec = nullptr;
  TIndex* IndexNumeroSite = nullptr;
  TIndex* IndexNumeroTypologie = nullptr;

 protected:
  std::vector<uint32_t> Chercher(TIndex* AIndex, TypeCours& ACle, int32_t ANiveau) {
    return AIndex->ChercherNumeros(ACle, ANiveau).Items();
  }
};

class TXiCours : public TXiCours_Base {
  KORVO_CLASSE(TXiCours, TXiCours_Base)
 public:
  using TXiCours_Base::TXiCours_Base;
  ~TXiCours() override;
  // Not placed (place = places per week), to place, simple, subject 1, the default weightings, typology and site.
  void InitialiserArticle(TypeCours& article) override;

  // Each false when N names no course.
  bool EstPlace(uint32_t ANumero) const;  // Impose, TjsPose or Pose
  bool EstFixe(uint32_t ANumero) const;   // Impose or TjsPose
  bool EstCoursPere(uint32_t ANumero) const;
  bool EstCoursFils(uint32_t ANumero) const;
  bool EstCoursSimple(uint32_t ANumero) const;
  bool EstSuperposable(uint32_t ANumero) const;

  // The parent courses, ascending.
  std::vector<uint32_t> ListeCoursPeres();
  int32_t NombreCoursDeParente(TypeParenteCours AParente);
  // DomaineCours of a placed course, DomainePotentiel otherwise; empty when N names no course.
  TypeDomaine GetDomaine(uint32_t ANumero) const;
  // The memo's raw text; empty without course or memo.
  std::string GetMemo(uint32_t ANumero) const;
  // The memo through the memo format (mode 1 separator, 2 first line, 3 line ALigne); empty without course or memo.
  std::string GetTexteMemo(uint32_t ANumero, int32_t AMode, const std::string& ASeparateur, int32_t ALigne) const;
  // Lines of the memo text; 0 without course or memo.
  int32_t NombreLignesMemo(uint32_t ANumero) const;
};

}  // namespace korvo

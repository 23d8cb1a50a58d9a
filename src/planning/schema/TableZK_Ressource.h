// TXiRessource: every resource a course can bind, in one table by genre: teachers, groups, classes, the two kinds
// of parts of a class (TD, Option) and rooms; the defaults of a new resource depend on its genre.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "planning/schema/Type_Adresse.h"
#include "planning/schema/Type_Cours.h"
#include "planning/schema/Type_Ressource.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/Type_RessourceEx.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRessource {
  uint32_t Ident = 0;
  std::string Identifiant;  // external identifier
  std::string Code;
  std::string Nom;
  std::string LibelleLong;
  int32_t MaxHeuresJour = 0;
  int32_t MaxHeuresHebdo = 0;
  int32_t EffectifSaisi = 0;
  bool EstPublie = false;
  bool HorsEnseignement = false;
  TypeDomaine DomaineModifie;
  TypeCausesReparation CauseReparation = 0;
  uint32_t Proprietaire = 0;  // a user copy
  TypeGenreRessource Genre = Professeur;
  uint32_t NumeroCivilite = 0;
  uint32_t NumeroStatut = 0;  // a teacher status
  int32_t QuotiteService = 0;
  int32_t QuotiteT1 = 0;
  int32_t QuotiteT1MaxHebdo = 0;
  int32_t QuotiteT1MaxCycle = 0;
  int32_t QuotiteT2 = 0;
  int32_t QuotiteT3 = 0;
  int32_t NombreMoisDeTravail = 0;
  int32_t QuotiteMensuelle = 0;
  TypeModeCalculHS ModeCalculHS = AvecT3Min;
  std::string InfosProfesseur;
  std::string Prenom;
  std::string Email;
  std::string NomJF;
  TypeAdresse Adresse;
  TypeTelephoneProfesseur Telephone;
  TypeInfoNaissanceProfesseur InfoNaissance;
  int32_t JoursParAnMaximum = 0;
  int32_t JoursParSemaineMaximum = 0;
  int32_t DemiJoursParSemaineMaximum = 0;
  bool AvecReceptionSMS = false;
  bool AvecReceptionEMAIL = false;
  uint32_t NumeroCalendrier = 0;
  bool LiensSelonEleves = false;
  int32_t NombreSalles = 0;
  TypeProtectionAcces Protection = AccesLibre;
  uint32_t NumeroSite = 0;
  bool AccessibleALaReservation = false;  // a room that can be booked
  TColor Couleur = 0;
  uint32_t CoutHoraireDefaut = 0;  // an hourly cost
  uint32_t NumeroMaquetteReleve = 0;
  uint32_t NumeroMaquetteBulletin = 0;
  TypePeriodeVeskDeporte PeriodeVeskDeporte = pesd_Jour;
  std::string Memo;
  friend bool operator==(const TypeRessource&, const TypeRessource&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRessource, (),
                      (Ident, Identifiant, Code, Nom, LibelleLong, MaxHeuresJour, MaxHeuresHebdo, EffectifSaisi,
                       EstPublie, HorsEnseignement, DomaineModifie, CauseReparation, Proprietaire, Genre,
                       NumeroCivilite, NumeroStatut, QuotiteService, QuotiteT1, QuotiteT1MaxHebdo, QuotiteT1MaxCycle,
                       QuotiteT2, QuotiteT3, NombreMoisDeTravail, QuotiteMensuelle, ModeCalculHS, InfosProfesseur,
                       Prenom, Email, NomJF, Adresse, Telephone, InfoNaissance, JoursParAnMaximum,
                       JoursParSemaineMaximum, DemiJoursParSemaineMaximum, AvecReceptionSMS, AvecReceptionEMAIL,
                       NumeroCalendrier, LiensSelonEleves, NombreSalles, Protection, NumeroSite,
                       AccessibleALaReservation, Couleur, CoutHoraireDefaut, NumeroMaquetteReleve,
                       NumeroMaquetteBulletin, PeriodeVeskDeporte, Memo))

class TParametresConfiguration;
class TParametresStatutProfesseur;
class TXiCalendrier;
class TXiCivilite;
class TXiCopieUtilisateur;
class TXiCoutHoraire;
class TXiLieu;
class TXiMaquetteBulletin;
class TXiMaquetteReleve;
class TXiPays;
class TXiProvince;
class TXiSite;
class TXiStatutProfesseur;

class TXiRessource_Base : public TXiClientServeur<TypeRessource> {
  KORVO_CLASSE(TXiRessource_Base, TXiClientServeur<TypeRessource>)
 public:
  // The records and tables received are not owned; they belong to the same base.
  TXiRessource_Base(TParametresConfiguration* AParametresConfiguration,
                    TParametresStatutProfesseur* AParametresStatutProfesseur, TXiCalendrier* AXiCalendrier,
                    TXiCivilite* AXiCivilite, TXiCopieUtilisateur* AXiCopieUtilisateur, TXiCoutHoraire* AXiCoutHoraire,
                    TXiLieu* AXiLieu, TXiMaquetteBulletin* AXiMaquetteBulletin, TXiMaquetteReleve* AXiMaquetteReleve,
                    TXiPays* AXiPays, TXiProvince* AXiProvince, TXiSite* AXiSite,
                    TXiStatutProfesseur* AXiStatutProfesseur);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TParametresConfiguration* ParametresConfiguration = nullptr;
  TParametresStatutProfesseur* ParametresStatutProfesseur = nullptr;
  TXiCalendrier* XiCalendrier = nullptr;
  TXiCivilite* XiCivilite = nullptr;
  TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
  TXiCoutHoraire* XiCoutHoraire = nullptr;
  TXiLieu* XiLieu = nullptr;
  TXiMaquetteBulletin* XiMaquetteBulletin = nullptr;
  TXiMaquetteReleve* XiMaquetteReleve = nullptr;
  TXiPays* XiPays = nullptr;
  TXiProvince* XiProvince = nullptr;
  TXiSite* XiSite = nullptr;
  TXiStatutProfesseur* XiStatutProfesseur = nullptr;
  // All non-unique; the queries and services search them by a prefix of their fields.
  TIndex* IndexGenre = nullptr;
  TIndex* IndexGenreNomPrenomCode = nullptr;
  TIndex* IndexGenreCodeNom = nullptr;
  TIndex* IndexGenrePrenomNom = nullptr;
  TIndex* IndexGenreEmail = nullptr;
  TIndex* IndexNom = nullptr;
  TIndex* IndexGenreNomCode = nullptr;
  TIndex* IndexGenreIdent = nullptr;
  TIndex* IndexGenreCode = nullptr;
  TIndex* IndexIdentifiant = nullptr;
  TIndex* IndexLibelleLong = nullptr;
  TIndex* IndexGenreIdentifiant = nullptr;
  TIndex* IndexProprietaire = nullptr;
  TIndex* IndexVille = nullptr;
  TIndex* IndexNumeroPays = nullptr;
  TIndex* IndexGenreIndicatif = nullptr;
  TIndex* IndexEffectifNomCode = nullptr;
  TIndex* IndexNumeroCalendrier = nullptr;
  TIndex* IndexNumeroCivilite = nullptr;
  TIndex* IndexCoutHoraireDefaut = nullptr;
  TIndex* IndexNumeroMaquetteBulletin = nullptr;
  TIndex* IndexNumeroMaquetteReleve = nullptr;
  TIndex* IndexNumeroProvince = nullptr;
  TIndex* IndexNumeroSite = nullptr;
  TIndex* IndexNumeroStatut = nullptr;
};

class TXiRessource : public TXiRessource_Base {
  KORVO_CLASSE(TXiRessource, TXiRessource_Base)
 public:
  using TXiRessource_Base::TXiRessource_Base;
  ~TXiRessource() override;
  // Keeps the record's genre and fills the defaults of that genre.
  void InitialiserArticle(TypeRessource& article) override;
  void InitialiserArticleDeGenre(TypeRessource& article, TypeGenreRessource AGenre);

  // The genre of resource N; Salle when N names no resource.
  TypeGenreRessource GetGenre(uint32_t ANumero) const;
  static TypeGenreRessourceEx GenreVersGenreEx(TypeGenreRessource AGenre);
  // The extended genres of a set of genres.
  static TypeGenresRessourcesEx GenresVersGenresEx(TypeListeGenreRessource AGenres);
  // The extended resource of N; the invalid one when N names no resource.
  TypeRessourceEx GetRessourceEx(uint32_t ANumero) const;

  std::vector<uint32_t> ChercherParGenre(TypeGenreRessource AGenre);
  // The resources of each genre of the set in increasing genre order, each once.
  std::vector<uint32_t> ListeParGenres(TypeListeGenreRessource AGenres);
  int32_t NombreParGenre(TypeGenreRessource AGenre);
  std::vector<uint32_t> ListeRessourcesDeProprietaire(uint32_t ACopie);
  // Full scans in number order.
  std::vector<uint32_t> ListeClassesEtPartiesDeCalendrier(uint32_t ACalendrier) const;
  std::vector<uint32_t> ListeProfesseursDeCivilite(uint32_t ACivilite) const;
  std::vector<uint32_t> ListeSallesDeSite(uint32_t ASite) const;
  std::vector<uint32_t> ListeProfesseursDeStatut(uint32_t AStatut) const;

  // The Identifiant of N; one blank when it is empty; empty when N names no resource.
  std::string GetIdentifiant(uint32_t ANumero) const;
  // The memo through the memo format (1 separator, 2 first line, 3 line ALigne); ACoupe tells that mode 2 cut it.
  std::string GetMemo(uint32_t ANumero, int32_t AMode, int32_t ALigne, const std::string& ASeparateur) const;
  std::string GetMemo(uint32_t ANumero, int32_t AMode, int32_t ALigne, const std::string& ASeparateur,
                      bool& ACoupe) const;

 private:
  template <class F>
  std::vector<uint32_t> Filtrer(F&& AGarder) const;
};

}  // namespace korvo

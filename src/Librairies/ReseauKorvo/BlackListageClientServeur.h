// TClassBlackListageClientServeur: the black list of a server's peers. Suspicious events, declared by name with a
// malus and a bonus, add points to the entities they concern (the peer's address, and its machine: the host name
// it identified with); an entity whose points reach its limit is listed: a listed address is closed at accept and
// its datagrams ignored, a listed machine is refused at identification. After its exit delay without an event an
// entity's points fall to its exit value, then halve at each further delay; a record without an event for the
// purge delay is dropped, and the number of records is capped (the oldest go first). Address ranges carry a
// privilege level: a privileged range is never listed, a forbidden range is refused at accept, and when ranges are
// not managed by prohibition only the authorised ranges are admitted (when there are any); with application
// filtering, the process kinds that a range's level prohibits are refused at identification. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "bases/TypesServeur.h"

namespace korvo {

// A set of IPv4 addresses (never 0) in one flat table (open addressing, linear probing, at most half full): a
// lookup reads one or two cache lines, wherever the records live.
class TEnsembleAdresses {
 public:
  bool Contient(uint32_t adresse) const;
  void Ajouter(uint32_t adresse);
  void Retirer(uint32_t adresse);
  void Vider();
  bool EstVide() const { return FNombre == 0; }
  size_t Nombre() const { return FNombre; }

 private:
  size_t Case(uint32_t adresse) const { return static_cast<uint32_t>(adresse * 2654435769u) >> FDecalage; }
  void Agrandir();

  std::vector<uint32_t> FCases;
  size_t FNombre = 0;
  uint32_t FDecalage = 32;
};

// The entities that points are counted for.
enum TypeGenreEntiteABlacklister : uint8_t { EntiteIP, EntiteMachine };
inline constexpr int32_t kNombreGenresEntite = 2;
// The index of the purge delay among the delays (after the two exit delays).
inline constexpr int32_t kIndiceDelaiPurge = 2;

// The privilege levels of address ranges, written in the security settings by their names.
enum TypeParametreSecuriteClientServeur : uint8_t {
  ParametreSecuriteClientServeur_Erreur,
  ParametreSecuriteClientServeur_Aucune,
  ParametreSecuriteClientServeur_AdresseControlee,
  ParametreSecuriteClientServeur_AdressePrivilegiee,
  ParametreSecuriteClientServeur_AdresseInderdite,
  ParametreSecuriteClientServeur_AdresseServeur,
  ParametreSecuriteClientServeur_AdresseServeurHttp,
  ParametreSecuriteClientServeur_AdresseRelais,
  ParametreSecuriteClientServeur_AdresseServiceWeb,
  ParametreSecuriteClientServeur_AdresseClient,
};
inline constexpr int32_t kNombreParametresSecurite = ParametreSecuriteClientServeur_AdresseClient + 1;

// The value's name ("ParametreSecuriteClientServeur_AdressePrivilegiee"), and back (_Erreur for an unknown name).
std::string_view NomParametreSecuriteClientServeur(TypeParametreSecuriteClientServeur niveau);
TypeParametreSecuriteClientServeur ParametreSecuriteClientServeurDeNom(std::string_view nom);
// The level that stands for a process kind in the prohibitions (_Erreur for kinds no level names).
TypeParametreSecuriteClientServeur NiveauDuGenreProcess(TypeGenreProcess genre);

// The names of the events that the servers of the protocol report.
inline constexpr const char* kEvenementConnexion = "Connexion";
inline constexpr const char* kEvenementIdentificationMachine = "IdentificationMachine";
inline constexpr const char* kEvenementIdentification = "Identification";
inline constexpr const char* kEvenementAuthentification = "Authentification";

// The monotonic clock at the kernel tick's resolution (a few milliseconds): cheap enough to read at each accept.
struct THorlogeGrossiere {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<THorlogeGrossiere>;
  static constexpr bool is_steady = true;
  static time_point now() noexcept;
};

class TClassBlackListageClientServeur {
 public:
  using THorloge = THorlogeGrossiere;

  TClassBlackListageClientServeur();

  // ---- Settings (the security settings write them) ----
  // Nothing is counted or refused for events; the ranges still apply.
  bool FDesactiverLaBlackListe = false;
  // Only addresses are counted; machines are neither counted nor refused.
  bool FBLackListageUniquementParIP = true;
  // Events are counted and reported, nobody is refused for them.
  bool FModePasDeBlacklistage = false;
  // Off: when authorised ranges exist, only they are admitted (forbidden ranges are refused either way).
  bool FGererParInterdiction = true;
  // Process kinds that a range's level prohibits are refused at identification.
  bool FFiltrageDesApplications = false;
  // The largest number of records (addresses and machines together).
  int32_t FLimiteNombreEnregistrementBlackList = 1000;

  // The exit delay of an entity kind (EntiteIP, EntiteMachine) or the purge delay (kIndiceDelaiPurge), in days.
  double GetDelaiSortieBlackList(int32_t indice) const;
  void SetDelaiSortieBlackList(int32_t indice, double jours);
  // The points at which an entity is listed (0: never).
  int32_t GetLimiteBlackListage(TypeGenreEntiteABlacklister genre) const { return FLimite[genre]; }
  void SetLimiteBlackListage(TypeGenreEntiteABlacklister genre, int32_t limite);
  // The points an entity keeps after its exit delay.
  int32_t GetValeurSortieBlacklistage(TypeGenreEntiteABlacklister genre) const { return FValeurSortie[genre]; }
  void SetValeurSortieBlacklistage(TypeGenreEntiteABlacklister genre, int32_t valeur) { FValeurSortie[genre] = valeur; }

  // Declares (or redeclares) an event: whom it counts for, the points a failure adds and a success removes.
  void DeclarerEvenement(const std::string& nom, bool parMachine, bool parAdresse, int32_t malus, int32_t bonus);
  // A range of dotted IPv4 addresses, bounds in either order (an empty bound takes the other's value); false when
  // a bound does not parse or the level is _Erreur.
  bool AutorisationPlageIP(std::string_view debut, std::string_view fin, TypeParametreSecuriteClientServeur niveau);
  // Addresses of the first level may not run the kind of process that the second level stands for.
  void InterdictionApplication(TypeParametreSecuriteClientServeur privilege,
                               TypeParametreSecuriteClientServeur interdit);
  // Forgets the ranges and the prohibitions.
  void EffacerIP();
  // Forgets every record.
  void EffacerBlacklist();

  // ---- Decisions (address in host order) ----
  // At accept, before any byte is read: false for a refused range or a listed address.
  bool ConnexionAutorisee(uint32_t adresse) const;
  // At identification: false for a listed machine (nothing when only addresses are counted).
  bool MachineAutorisee(std::string_view machine) const;
  // At identification: false when application filtering prohibits that process kind for the address's level.
  bool GenreProcessAutorise(uint32_t adresse, TypeGenreProcess genre) const;
  // The level of an address: that of the narrowest range holding it, _Aucune outside every range.
  TypeParametreSecuriteClientServeur NiveauAdresse(uint32_t adresse) const;

  // ---- Events ----
  // An event of a peer (address 0 and an empty machine count for nobody): its malus, or its bonus on success.
  // Undeclared events and privileged addresses change nothing.
  void Signaler(std::string_view evenement, uint32_t adresse, std::string_view machine, bool succes = false);

  // ---- Reports ----
  // Per record, six fields each ended by ";": "En Black-Liste" or "No Black-Liste", the dotted address, the
  // machine, the time of the last event, the number of times it was listed, its points.
  std::string ProduireChainePourAffichageBlackListIP();
  // The same as an HTML table (texts escaped).
  std::string ProduireChainePourAffichageHTMLBlackListIP();

  // ---- Inspection (tests, screens) ----
  int64_t Points(uint32_t adresse) const;
  int64_t PointsMachine(std::string_view machine) const;
  size_t NombreEnregistrements() const { return FAdresses.size() + FMachines.size(); }
  // The time source (tests).
  void SetHorloge(std::function<THorloge::time_point()> horloge) { FHorloge = std::move(horloge); }

 private:
  struct TEnregistrement {
    int64_t Points = 0;
    THorloge::time_point Dernier;
    uint32_t NombreSuspensions = 0;
    // The address (address records) or the last one the machine came from.
    uint32_t Adresse = 0;
    // The machine (machine records) or the last one seen at the address.
    std::string Machine;
  };
  struct TEvenementDeclare {
    bool ParMachine = false, ParAdresse = false;
    int32_t Malus = 0, Bonus = 0;
  };
  struct TPlage {
    uint32_t Debut = 0, Fin = 0;
    TypeParametreSecuriteClientServeur Niveau = ParametreSecuriteClientServeur_Aucune;
  };

  THorloge::time_point Maintenant() const { return FHorloge ? FHorloge() : THorloge::now(); }
  THorloge::duration Delai(int32_t indice) const { return FDelais[indice]; }
  int64_t PointsEffectifs(const TEnregistrement& e, TypeGenreEntiteABlacklister genre,
                          THorloge::time_point maintenant) const;
  bool EstListe(const TEnregistrement& e, TypeGenreEntiteABlacklister genre, THorloge::time_point maintenant) const;
  void Appliquer(TEnregistrement& e, TypeGenreEntiteABlacklister genre, int64_t delta, THorloge::time_point maintenant);
  void Purger(THorloge::time_point maintenant);
  void Oublier(std::unordered_map<uint32_t, TEnregistrement>::iterator adresse);
  void ReconstruireCandidats();
  void LimiterNombre();
  template <class F>
  void ParcourirEnregistrements(F&& f) const;
  // The wall-clock time of an instant of the black list's clock.
  TDateTime HeureDe(THorloge::time_point instant) const;

  THorloge::duration FDelais[3];
  int32_t FLimite[kNombreGenresEntite];
  int32_t FValeurSortie[kNombreGenresEntite];
  std::unordered_map<std::string, TEvenementDeclare> FEvenements;
  std::vector<TPlage> FPlages;
  bool FPlagesAutorisation = false;
  // Bit (privilege level × 16 + prohibited level).
  std::vector<bool> FInterdictions = std::vector<bool>(kNombreParametresSecurite * 16, false);
  std::unordered_map<uint32_t, TEnregistrement> FAdresses;
  // The addresses whose points reached the limit at their last event: the only ones the accept decision looks
  // at (their points may have fallen since).
  TEnsembleAdresses FCandidats;
  std::unordered_map<std::string, TEnregistrement> FMachines;
  THorloge::time_point FDernierePurge;
  std::function<THorloge::time_point()> FHorloge;
};

}  // namespace korvo

// The port "-PortGestionFichierBaseZK" of the administration endpoint: the planning product's part of the base files,
// the time grid of a new base (working days, hours per day, places per hour) and the creation of a new base with that
// grid in the current-base folder. Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "http/soap/TypesSoap.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Valeurs/SupJour.h"
#include "serveur/SupParametrageCreationBase.h"

namespace korvo {

// The days of the week on the wire, Monday first (ordinal i is day number i + 1 of a day set).
enum class TypeGenreJourZK : uint8_t { ZK_Lundi, ZK_Mardi, ZK_Mercredi, ZK_Jeudi, ZK_Vendredi, ZK_Samedi, ZK_Dimanche };
BOOST_DESCRIBE_ENUM(TypeGenreJourZK, ZK_Lundi, ZK_Mardi, ZK_Mercredi, ZK_Jeudi, ZK_Vendredi, ZK_Samedi, ZK_Dimanche)

struct TJourOuvre {
  TypeGenreJourZK JourZK = TypeGenreJourZK::ZK_Lundi;
  bool Ouvre = false;
  friend bool operator==(const TJourOuvre&, const TJourOuvre&) = default;
};
BOOST_DESCRIBE_STRUCT(TJourOuvre, (), (JourZK, Ouvre))

using TArrayOfJourOuvre = std::vector<TJourOuvre>;

struct TParametresGrilleHoraire {
  TArrayOfJourOuvre JoursOuvres;
  uint32_t NbHeuresParJour = 0;
  uint32_t NbPlacesParHeure = 0;
  friend bool operator==(const TParametresGrilleHoraire&, const TParametresGrilleHoraire&) = default;
};
BOOST_DESCRIBE_STRUCT(TParametresGrilleHoraire, (), (JoursOuvres, NbHeuresParJour, NbPlacesParHeure))

// The working days between the wire and the set: always seven days, Monday first; from the wire, every day marked
// open is in the set (repeated or out of order: each adds its day).
TArrayOfJourOuvre JoursOuvresDeLEnsemble(TypeEnsembleJoursZK AEnsemble);
TypeEnsembleJoursZK EnsembleDesJoursOuvres(const TArrayOfJourOuvre& AJours);

// The file of a new base in the current-base folder: the name, with ".zek" appended when it has no extension.
std::string FichierNouvelleBase(const std::string& ADossier, const std::string& ANom);

// The creation parameters of a new base: the grid, and as first date the day of `APremiereDate` (its time dropped)
// when given, else the Monday nearest to today.
TRef<TSupParametrageCreationBase> ParametresNouvelleBase(const TXSDateTime& APremiereDate,
                                                         const TParametresGrilleHoraire& AGrille);

class ISWGestionFichierBaseZK : public virtual IInterface {
  KORVO_INTERFACE(ISWGestionFichierBaseZK, "{C42A74CD-7452-27D7-3EB7-BB9F5C1C6243}")
 public:
  virtual TParametresGrilleHoraire GetParametresGrilleHoraire() = 0;
  virtual void NouvelleBaseZK(const std::string& ANomNouvelleBase, const TXSDateTime& APremiereDate,
                              const TParametresGrilleHoraire& AParametresGrilleHoraire) = 0;

 protected:
  ~ISWGestionFichierBaseZK() = default;
};
KORVO_INVOCABLE(ISWGestionFichierBaseZK, (GetParametresGrilleHoraire),
                (NouvelleBaseZK, ANomNouvelleBase, APremiereDate, AParametresGrilleHoraire));

// `GetParametresGrilleHoraire`: the grid of the base in service when one is loaded, else the defaults (Monday to
// Saturday, 10 hours, 2 places per hour). `NouvelleBaseZK`: the name must be a plain file name (refused before
// anything is touched); the worker prepares the current-base folder (false while the server is in service: nothing
// is created, normal answer); the base is then created as the displayed base with the grid and, as first date,
// `APremiereDate` when given, else the Monday nearest to today. A creation that fails answers a fault.
class TSWGestionFichierBaseZK : public TObjetInterfacable, public virtual ISWGestionFichierBaseZK {
  KORVO_CLASSE(TSWGestionFichierBaseZK, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ISWGestionFichierBaseZK)
 public:
  TSWGestionFichierBaseZK() : TObjetInterfacable(true) {}
  TParametresGrilleHoraire GetParametresGrilleHoraire() override;
  void NouvelleBaseZK(const std::string& ANomNouvelleBase, const TXSDateTime& APremiereDate,
                      const TParametresGrilleHoraire& AParametresGrilleHoraire) override;
};

}  // namespace korvo

// The port "-PortArchivageSauvegarde" of the administration endpoint: the backup and archive plans of the loaded base
// (read, change, reset), the verdicts on their folders, the manual runs (IAdminGestionArchivageSauvegarde), and the
// model new bases take their plans from (IModeleSauvegardeArchivage); TMethodesOptionsArchivage, the archive options
// as a number. Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "bases/I_Serveur.h"
#include "http/soap/TypesSoap.h"
#include "planning/schema/ParametresCP_Archivage.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

KORVO_RS(SWArchivageSauvegarde, BaseNonChargee,
         "Une base doit être chargée pour récupérer les paramètres d'archivage et de sauvegarde");
KORVO_RS(SWArchivageSauvegarde, HeureAbsente, "L'heure d'archivage est obligatoire");

// The archive options as a Cardinal: bits 0 to 2 are oaAChaqueOuverture, oaQuotidien, oaAPremiereOuverture; a number
// gives its low byte back as the set, the bits of no option cleared.
struct TMethodesOptionsArchivage {
  static constexpr uint32_t EnsembleEnCardinal(TypeOptionsArchivage AEnsemble) { return AEnsemble; }
  static constexpr TypeOptionsArchivage CardinalEnEnsemble(uint32_t AValeur) {
    return static_cast<TypeOptionsArchivage>(AValeur & 0xFFu & kOptionsConnues);
  }
  static constexpr uint32_t kOptionsConnues =
      OptionArchivage(oaAChaqueOuverture) | OptionArchivage(oaQuotidien) | OptionArchivage(oaAPremiereOuverture);
};

// The minutes after midnight of the models turned into a fraction of a day.
inline constexpr double kMinutesParJour = 1440.0;
// A time of day read from a request lies in [0, 1]: this default marks an archive time the request left out.
inline constexpr double kHeureArchivageAbsente = -1.0;

struct TInfosSauvegarde {
  bool Active = false;
  uint32_t Frequence = 0;  // backups per day
  std::string Destination;
  friend bool operator==(const TInfosSauvegarde&, const TInfosSauvegarde&) = default;
};
BOOST_DESCRIBE_STRUCT(TInfosSauvegarde, (), (Active, Frequence, Destination))

struct TInfosArchivage {
  bool Actif = false;
  TXSTime Heure{TDateTime(kHeureArchivageAbsente)};
  uint32_t NbArchives = 0;
  bool AvecPhotos = false;
  bool AvecLettresTypes = false;
  bool AvecDocumentsJoints = false;
  std::string Destination;
  friend bool operator==(const TInfosArchivage&, const TInfosArchivage&) = default;
};
BOOST_DESCRIBE_STRUCT(TInfosArchivage, (),
                      (Actif, Heure, NbArchives, AvecPhotos, AvecLettresTypes, AvecDocumentsJoints, Destination))

struct TInfosSauvegardeArchivage {
  TInfosSauvegarde Sauvegarde;
  TInfosArchivage Archivage;
  bool ProblemeSauvegarde = false;
  bool ProblemeArchivage = false;
  friend bool operator==(const TInfosSauvegardeArchivage&, const TInfosSauvegardeArchivage&) = default;
};
BOOST_DESCRIBE_STRUCT(TInfosSauvegardeArchivage, (), (Sauvegarde, Archivage, ProblemeSauvegarde, ProblemeArchivage))

struct TModeleSauvegarde {
  uint32_t Frequence = 0;
  std::string Destination;
  uint32_t PointInitial = 0;  // minutes after midnight
  friend bool operator==(const TModeleSauvegarde&, const TModeleSauvegarde&) = default;
};
BOOST_DESCRIBE_STRUCT(TModeleSauvegarde, (), (Frequence, Destination, PointInitial))

struct TModeleArchivage {
  uint32_t Heure = 0;  // minutes after midnight
  uint32_t NbArchives = 0;
  bool AvecPhotos = false;
  bool AvecLettresTypes = false;
  bool AvecDocumentsJoints = false;
  std::string Destination;
  friend bool operator==(const TModeleArchivage&, const TModeleArchivage&) = default;
};
BOOST_DESCRIBE_STRUCT(TModeleArchivage, (),
                      (Heure, NbArchives, AvecPhotos, AvecLettresTypes, AvecDocumentsJoints, Destination))

class ISWArchivageSauvegarde : public virtual IInterface {
  KORVO_INTERFACE(ISWArchivageSauvegarde, "{2ABA4477-9CBD-2826-0036-A8F85FF305D1}")
 public:
  virtual void Reinitialiser(bool ARAJDate) = 0;
  virtual TInfosSauvegardeArchivage GetInfos() = 0;
  virtual bool SetInfosSauvegarde(const TInfosSauvegarde& AInfos) = 0;
  virtual std::string VerifierRepertoireSauvegarde() = 0;
  virtual bool RepertoireSauvegardeOK() = 0;
  virtual void LancerSauvegardeManuelle() = 0;
  virtual bool SetInfosArchivage(const TInfosArchivage& AInfos) = 0;
  virtual std::string VerifierRepertoireArchivage() = 0;
  virtual bool RepertoireArchivageOK() = 0;
  virtual void LancerArchivageManuel() = 0;
  virtual void SetModeleActif(bool AActif) = 0;
  virtual void SetModeleArchivage(const TModeleArchivage& AModele) = 0;
  virtual void SetModeleSauvegarde(const TModeleSauvegarde& AModele) = 0;
  virtual void LancerArchivageSpecial() = 0;

 protected:
  ~ISWArchivageSauvegarde() = default;
};
KORVO_INVOCABLE(ISWArchivageSauvegarde, (Reinitialiser, ARAJDate), (GetInfos), (SetInfosSauvegarde, AInfos),
                (VerifierRepertoireSauvegarde), (RepertoireSauvegardeOK), (LancerSauvegardeManuelle),
                (SetInfosArchivage, AInfos), (VerifierRepertoireArchivage), (RepertoireArchivageOK),
                (LancerArchivageManuel), (SetModeleActif, AActif), (SetModeleArchivage, AModele),
                (SetModeleSauvegarde, AModele), (LancerArchivageSpecial));

// Forwards to IAdminGestionArchivageSauvegarde (a fault naming it when none is registered); the model operations do
// nothing without a model. The Set operations keep the plan's other fields (last backup, next archive, options) and
// answer True; SetInfosArchivage without Heure is refused.
class TSWArchivageSauvegarde : public TObjetInterfacable, public virtual ISWArchivageSauvegarde {
  KORVO_CLASSE(TSWArchivageSauvegarde, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ISWArchivageSauvegarde)
 public:
  TSWArchivageSauvegarde() : TObjetInterfacable(true) {}
  void Reinitialiser(bool ARAJDate) override;
  // Without a loaded base: "Une base doit être chargée…".
  TInfosSauvegardeArchivage GetInfos() override;
  bool SetInfosSauvegarde(const TInfosSauvegarde& AInfos) override;
  std::string VerifierRepertoireSauvegarde() override;
  bool RepertoireSauvegardeOK() override;
  void LancerSauvegardeManuelle() override;
  bool SetInfosArchivage(const TInfosArchivage& AInfos) override;
  std::string VerifierRepertoireArchivage() override;
  bool RepertoireArchivageOK() override;
  void LancerArchivageManuel() override;
  void SetModeleActif(bool AActif) override;
  void SetModeleArchivage(const TModeleArchivage& AModele) override;
  void SetModeleSauvegarde(const TModeleSauvegarde& AModele) override;
  void LancerArchivageSpecial() override;

 private:
  // The server object, fetched by the first GetInfos of the instance.
  TRef<IServeur> FServeur;
};

}  // namespace korvo

// The port "-PortGestionFichierBase" of the administration endpoint: the base files of the data server (create, load,
// rename, delete, replace the current base, list by category, identity cards, a copy of the loaded base, the managed
// folders), each operation forwarded to the base-file worker IAuxSWGestionFichierBase. Paths are console paths
// ("|KEY|rest"), resolved by the worker. Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "http/soap/TypesSoap.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

KORVO_RS(SWGestionFichierBase, BaseRemplacee, "Remplacement de la base courante par %0:s demandé par %1:s");
KORVO_RS(SWGestionFichierBase, BaseSupprimee, "Suppression de la base %0:s demandée par %1:s");
KORVO_RS(SWGestionFichierBase, CopieTelechargee, "Copie de la base courante téléchargée par %0:s");

using TListeCategories = std::vector<std::string>;

struct TContexteNouvelleBase {
  bool ForcerEcrasementFichier = false;
  std::string NomFichierChoisi;
  friend bool operator==(const TContexteNouvelleBase&, const TContexteNouvelleBase&) = default;
};
BOOST_DESCRIBE_STRUCT(TContexteNouvelleBase, (), (ForcerEcrasementFichier, NomFichierChoisi))

struct TInfosRenommer {
  std::string AncienNom;
  std::string NouveauNom;
  friend bool operator==(const TInfosRenommer&, const TInfosRenommer&) = default;
};
BOOST_DESCRIBE_STRUCT(TInfosRenommer, (), (AncienNom, NouveauNom))

struct TInfosEnregistrerSous {
  std::string NomFichierChoisi;
  friend bool operator==(const TInfosEnregistrerSous&, const TInfosEnregistrerSous&) = default;
};
BOOST_DESCRIBE_STRUCT(TInfosEnregistrerSous, (), (NomFichierChoisi))

struct TInfosDeconnexionAutomatique {
  bool Activation = false;
  uint32_t Delai = 0;
  friend bool operator==(const TInfosDeconnexionAutomatique&, const TInfosDeconnexionAutomatique&) = default;
};
BOOST_DESCRIBE_STRUCT(TInfosDeconnexionAutomatique, (), (Activation, Delai))

// The properties of REFichierDejaExistantAvecDate.
struct TProprietesFichierDejaExistantAvecDate {
  TXSDateTime DateFichier;
};
BOOST_DESCRIBE_STRUCT(TProprietesFichierDejaExistantAvecDate, (), (DateFichier))

using ERemotableFichierAvecDate = ERemotableAvecProprietes<TProprietesFichierDejaExistantAvecDate>;

// An existing file with its date; registered for the console's scripts, raised by no operation of this server.
class REFichierDejaExistantAvecDate : public ERemotableFichierAvecDate {
  KORVO_CLASSE(REFichierDejaExistantAvecDate, ERemotableFichierAvecDate)
 public:
  using ERemotableFichierAvecDate::ERemotableFichierAvecDate;
};

class ISWGestionFichierBase : public virtual IInterface {
  KORVO_INTERFACE(ISWGestionFichierBase, "{39E49420-ECA7-126B-3BE0-C73722F1AEF8}")
 public:
  virtual void NouvelleBase(const TContexteNouvelleBase& AContexte) = 0;
  virtual void ChargerBase(const std::string& ANomBase) = 0;
  virtual void Enregistrer() = 0;
  virtual void EnregistrerSous(const TInfosEnregistrerSous& AInfos) = 0;
  virtual void Renommer(const TInfosRenommer& AInfos) = 0;
  virtual std::vector<uint8_t> EcrireCopieBase() = 0;
  virtual std::string GetBases(const TListeCategories& ACategories) = 0;
  virtual std::string GetCarteIdentiteBase(const std::string& ANomFichierBase) = 0;
  virtual void GererRepertoire(const std::string& ACode, const std::string& ACategorie,
                               const std::string& ACheminAbsolu) = 0;
  virtual void SupprimerRepertoire(const std::string& ACode) = 0;
  virtual void SupprimerBase(const std::string& ACheminRelatifBase) = 0;
  virtual void RemplacerBaseCourante(const std::string& ACheminRelatifBaseCourante,
                                     const std::string& ACheminRelatifBaseDeRemplacement,
                                     const std::string& ACheminRelatifRepertoireSauvegardeBaseCourante) = 0;
  virtual void GererErreurBaseCourante(const std::string& AMessage) = 0;
  virtual TInfosDeconnexionAutomatique GetInfosDeconnexionAutomatique() = 0;
  virtual void FabriquerZipPreparationAnneeSuivante(bool AForcerEcrasement) = 0;

 protected:
  ~ISWGestionFichierBase() = default;
};
KORVO_INVOCABLE(ISWGestionFichierBase, (NouvelleBase, AContexte), (ChargerBase, ANomBase), (Enregistrer),
                (EnregistrerSous, AInfos), (Renommer, AInfos), (EcrireCopieBase), (GetBases, ACategories),
                (GetCarteIdentiteBase, ANomFichierBase), (GererRepertoire, ACode, ACategorie, ACheminAbsolu),
                (SupprimerRepertoire, ACode), (SupprimerBase, ACheminRelatifBase),
                (RemplacerBaseCourante, ACheminRelatifBaseCourante, ACheminRelatifBaseDeRemplacement,
                 ACheminRelatifRepertoireSauvegardeBaseCourante),
                (GererErreurBaseCourante, AMessage), (GetInfosDeconnexionAutomatique),
                (FabriquerZipPreparationAnneeSuivante, AForcerEcrasement));

// Each operation calls the worker's of the same position. Besides: `GererRepertoire` takes only an absolute path of
// an existing folder with no ".." component ("Répertoire inexistant" otherwise, the worker not asked); a base
// replaced or deleted and a copy downloaded are journalled ("HIST") with the caller's login; a published base not
// loaded (TExceptionBasePublieeNonChargee) reaches the console as a remotable exception with its message.
class TSWGestionFichierBase : public TObjetInterfacable, public virtual ISWGestionFichierBase {
  KORVO_CLASSE(TSWGestionFichierBase, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ISWGestionFichierBase)
 public:
  TSWGestionFichierBase() : TObjetInterfacable(true) {}
  void NouvelleBase(const TContexteNouvelleBase& AContexte) override;
  void ChargerBase(const std::string& ANomBase) override;
  void Enregistrer() override;
  void EnregistrerSous(const TInfosEnregistrerSous& AInfos) override;
  void Renommer(const TInfosRenommer& AInfos) override;
  std::vector<uint8_t> EcrireCopieBase() override;
  std::string GetBases(const TListeCategories& ACategories) override;
  std::string GetCarteIdentiteBase(const std::string& ANomFichierBase) override;
  void GererRepertoire(const std::string& ACode, const std::string& ACategorie,
                       const std::string& ACheminAbsolu) override;
  void SupprimerRepertoire(const std::string& ACode) override;
  void SupprimerBase(const std::string& ACheminRelatifBase) override;
  void RemplacerBaseCourante(const std::string& ACheminRelatifBaseCourante,
                             const std::string& ACheminRelatifBaseDeRemplacement,
                             const std::string& ACheminRelatifRepertoireSauvegardeBaseCourante) override;
  void GererErreurBaseCourante(const std::string& AMessage) override;
  TInfosDeconnexionAutomatique GetInfosDeconnexionAutomatique() override;
  void FabriquerZipPreparationAnneeSuivante(bool AForcerEcrasement) override;
};

// Whether the console may declare that folder: an absolute path with no ".." component, of an existing folder.
bool EstRepertoireGerable(const std::string& ACheminAbsolu);

}  // namespace korvo

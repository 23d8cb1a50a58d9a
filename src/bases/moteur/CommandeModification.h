// Modification commands of a stored base (TCommandeModification), their serialised form (one whole "CMD"
// section with its actions) and the commands writer and reader of a base.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "serialisation/Erreur.h"
#include "serialisation/FormatFichierCommandes.h"
#include "serialisation/ObjetSerialisable.h"

namespace korvo {

class IBaseFichier;
class TCustomNetDonnee;

// What becomes of a serialised command: written to the base file, broadcast to the clients.
enum TypeActionCommandeSerialisee : uint8_t { ACS_EcritureDansFichier = 1, ACS_DiffusionClient = 2 };
using TypeActionsCommandeSerialisee = uint8_t;

struct TypeCommandeSerialisee {
  std::vector<uint8_t> Flux;  // one complete "CMD" section
  TypeActionsCommandeSerialisee Actions = 0;
};

KORVO_RS(CommandeModification, DonneeInconnue, "Commande pour une donnée inconnue : %s");

// The alias of a command class ("MA", "MP", "NO"): a meta-information of its own, registered under its GUID and
// name and linked both ways with the class's meta-information (links not counted: both live as long as the
// registry). The base formatter writes the alias in place of the class name and maps it back on reading.
class IAvecAliasCommande : public virtual IInterface {
  KORVO_INTERFACE(IAvecAliasCommande, "{0E6B7C52-A913-4F28-9D47-81C5E3F0A6B2}")
 public:
  // From the class's meta-information: the alias's; from the alias's: the class's.
  virtual IMetaInfo* GetMetaInfoLiee() = 0;
  virtual bool EstAlias() = 0;
};
// Registers the alias under its GUID and name and links it with the class; a second call keeps the first link.
void LierAliasCommande(IMetaInfoClasse* classe, const TGUID& guid, std::string_view alias);
// The class's meta-information for an alias, the alias's for a linked class, else the meta-information itself.
IMetaInfo* MetaInfoEcriteCommande(IMetaInfo* metaInfo);
IMetaInfo* MetaInfoLueCommande(IMetaInfo* metaInfo);

// Written as the data block's name; read back by looking that name up in the base that the formatter's
// serialisation context designates. Descendants add their own values after the inherited ones.
class TCommandeModification : public TObjetSerialisable, public virtual IFSFichierCommandes {
  KORVO_SERIALISABLE(TCommandeModification, TObjetSerialisable)
  KORVO_INTERFACES(TObjetSerialisable, IFSFichierCommandes)
 public:
  explicit TCommandeModification(bool libererSurZero = false) : TObjetSerialisable(libererSurZero) {}
  TCommandeModification(TCustomNetDonnee* donnee, TypeActionsCommandeSerialisee actions)
      : FDonnee(donnee), FActions(actions) {}

  TCustomNetDonnee* GetDonnee() const { return FDonnee; }
  TypeActionsCommandeSerialisee GetActions() const { return FActions; }
  void SetActions(TypeActionsCommandeSerialisee actions) { FActions = actions; }

  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  // Raises EExceptionLectureStream when no data block of the base has the name read.
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void SerialiserFichierCommandes(IFormatter* formateur, TypeClasseFormatSerialisation format) override {
    Serialiser(formateur, format);
  }
  void DeserialiserFichierCommandes(IFormatter* formateur, TypeClasseFormatSerialisation format) override {
    Deserialiser(formateur, format);
  }

 private:
  TCustomNetDonnee* FDonnee = nullptr;
  TypeActionsCommandeSerialisee FActions = ACS_EcritureDansFichier | ACS_DiffusionClient;
};

// Owned by its base.
class TLectureEcritureCommandesModifications {
 public:
  explicit TLectureEcritureCommandesModifications(IBaseFichier* base) : FBase(base) {}
  // The command as one complete "CMD" section written with the base's writing format and encoding.
  TypeCommandeSerialisee SerialiserCommande(TCommandeModification* commande);
  // Reads the "CMD" sections one after the other until the bytes are exhausted and applies each to its data
  // block; answers the errors of the refused commands (nil when all applied). A malformed section raises
  // EExceptionLectureStream.
  [[nodiscard]] TRef<IResultat> LireCommandes(const uint8_t* octets, size_t taille);

 private:
  IBaseFichier* FBase;
};

void InitialiserCommandeModification();

}  // namespace korvo

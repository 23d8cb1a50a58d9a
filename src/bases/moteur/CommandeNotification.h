// TCommandeNotification ("NO"): a remote notification (a method of a notification interface with its
// serialised arguments) broadcast to the clients and never written to the base file; TNetDonneeNotification,
// the "NOTIFICATIONS" data block that replays it on the base's client-server multicast.
#pragma once

#include <cstdint>
#include <vector>

#include "bases/moteur/CommandeModification.h"
#include "bases/moteur/NetDonnee.h"

namespace korvo {

class TGestionnaireInvocateursMultiplesCS;

inline constexpr TGUID kGuidAliasCommandeNotification{
    0x5F6D5B7A, 0x1ABB, 0x449E, {0x83, 0x17, 0x69, 0xAD, 0xDC, 0xC5, 0xDD, 0x77}};

// Written after the common part: the interface GUID, the method number, the argument length and the argument
// bytes (none when the length is 0).
class TCommandeNotification : public TCommandeModification {
  KORVO_SERIALISABLE(TCommandeNotification, TCommandeModification)
 public:
  explicit TCommandeNotification(bool libererSurZero = false) : TCommandeModification(libererSurZero) {}
  // Actions: broadcast only.
  TCommandeNotification(TCustomNetDonnee* donnee, std::vector<uint8_t> arguments, int32_t methode, const TGUID& guid)
      : TCommandeModification(donnee, ACS_DiffusionClient),
        FGuid(guid),
        FMethode(methode),
        FArguments(std::move(arguments)) {}

  const TGUID& GetGuid() const { return FGuid; }
  int32_t GetMethode() const { return FMethode; }
  const std::vector<uint8_t>& GetArguments() const { return FArguments; }

  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  // A length that the bytes left cannot hold raises EExceptionLectureStream.
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

  template <class T>
  static TRef<IMetaInfoClasse> DeclarerMetaInfoClasseDe() {
    TRef<IMetaInfoClasse> meta = TCommandeModification::DeclarerMetaInfoClasseDe<T>();
    LierAliasCommande(meta.get(), kGuidAliasCommandeNotification, "NO");
    return meta;
  }

 private:
  TGUID FGuid;
  int32_t FMethode = 0;
  std::vector<uint8_t> FArguments;
};

// "NOTIFICATIONS": no stored form (it is not written in the base file). Applying a notification invokes the
// method through the multicast with no answer expected.
class TNetDonneeNotification : public TCustomNetDonnee {
  KORVO_CLASSE(TNetDonneeNotification, TCustomNetDonnee)
 public:
  explicit TNetDonneeNotification(IBaseFichier* base) : TCustomNetDonnee(base, "NOTIFICATIONS") {}
  // Not owned; nil: received notifications are ignored.
  void SetMulticast(TGestionnaireInvocateursMultiplesCS* multicast) { FMulticast = multicast; }
  // The error of a failed invocation is answered, never raised.
  [[nodiscard]] TRef<IResultat> AppliquerCommande(TCommandeModification* commande) override;

 private:
  TGestionnaireInvocateursMultiplesCS* FMulticast = nullptr;
};

void InitialiserCommandeNotification();

}  // namespace korvo

#include "bases/moteur/CommandeNotification.h"

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "bases/moteur/NetDatabaseFormatter.h"
#include "tables/GestionnaireInvocateursMultiplesCS.h"

namespace korvo {

void TCommandeNotification::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeModification::Serialiser(formateur, format);
  formateur->EcrireGuid(FGuid);
  formateur->EcrireLongInt(FMethode);
  formateur->EcrireLongInt(static_cast<int32_t>(FArguments.size()));
  if (!FArguments.empty()) formateur->EcrireBuffer(FArguments.data(), static_cast<int32_t>(FArguments.size()));
}

void TCommandeNotification::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeModification::Deserialiser(formateur, format);
  formateur->LireGuid(FGuid);
  formateur->LireLongInt(FMethode);
  int32_t taille = 0;
  formateur->LireLongInt(taille);
  if (taille < 0 || taille > formateur->GetFlux()->Restant())
    LeverErreurNet<EExceptionLectureStream>(
        Format(NetDatabaseFormatter_RS_ErreurChargementCommande, {FGuid.EnChaine()}));
  FArguments.assign(static_cast<size_t>(taille), 0);
  if (taille > 0) formateur->LireBuffer(FArguments.data(), taille);
}

TRef<IResultat> TNetDonneeNotification::AppliquerCommande(TCommandeModification* commande) {
  auto* notification = dynamic_cast<TCommandeNotification*>(commande);
  if (!notification || !FMulticast) return nullptr;
  try {
    TypeOctets resultat;
    FMulticast->InvoquerViaProxy(notification->GetGuid(), notification->GetMethode(), resultat, TypeOctets(),
                                 TypeOctets(notification->GetArguments().begin(), notification->GetArguments().end()),
                                 nullptr);
  } catch (const std::exception& e) {
    return ResultatDeLException(e);
  }
  return nullptr;
}

void InitialiserCommandeNotification() {
  UneSeuleFois([] {
    InitialiserCommandeModification();
    DeclarerMetaInfoClasse<TCommandeNotification>();
  });
}

}  // namespace korvo

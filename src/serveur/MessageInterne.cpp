#include "serveur/MessageInterne.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "serialisation/CustomFormateur.h"
#include "serveur/MessagerieInterne.h"

namespace korvo {

void TMessageInterne::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TObjetSerialisable::Serialiser(formateur, format);
  formateur->EcrireString(FTitre);
  formateur->EcrireString(FTexte);
  formateur->EcrireByte(FIndicateur1);
  formateur->EcrireByte(FIndicateur2);
  formateur->EcrireString(FComplement1);
  formateur->EcrireString(FComplement2);
}

void TMessageInterne::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TObjetSerialisable::Deserialiser(formateur, format);
  formateur->LireString(FTitre);
  formateur->LireString(FTexte);
  formateur->LireByte(FIndicateur1);
  formateur->LireByte(FIndicateur2);
  formateur->LireString(FComplement1);
  formateur->LireString(FComplement2);
}

TCommandeEnvoyerMessage::TCommandeEnvoyerMessage(IInterlocuteur* interlocuteur, const TMessageInterne& message)
    : TCommandeReseau(interlocuteur), FMessage(std::make_unique<TMessageInterne>()) {
  FMessage->FTitre = message.FTitre;
  FMessage->FTexte = message.FTexte;
  FMessage->FIndicateur1 = message.FIndicateur1;
  FMessage->FIndicateur2 = message.FIndicateur2;
  FMessage->FComplement1 = message.FComplement1;
  FMessage->FComplement2 = message.FComplement2;
}

void TCommandeEnvoyerMessage::Executer() {
  if (!FMessage) return;
  if (TRef<IServiceMessagerieInterne> service = GetServiceMessagerieInterne()) service->AfficherMessage(*FMessage);
}

void TCommandeEnvoyerMessage::SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::SerialiserRequete(formateur, format);
  formateur->EcrireObjet(FMessage.get(), format);
}

void TCommandeEnvoyerMessage::DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::DeserialiserRequete(formateur, format);
  FMessage.reset(LireObjet<TMessageInterne>(formateur, format));
  if (!FMessage) TCustomFormateur::ErreurLecture();
}

void InitialiserMessageInterne() {
  UneSeuleFois([] {
    DeclarerMetaInfoClasse<TMessageInterne>();
    DeclarerMetaInfoClasse<TCommandeEnvoyerMessage>();
  });
}

}  // namespace korvo

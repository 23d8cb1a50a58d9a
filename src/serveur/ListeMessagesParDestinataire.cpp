#include "serveur/ListeMessagesParDestinataire.h"

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "serialisation/CustomFormateur.h"
#include "serialisation/FormatSerialisation.h"
#include "serveur/MessageAEnvoyer.h"

namespace korvo {

namespace {
constexpr std::string_view kMarqueOrdre = "\xEF\xBB\xBF";
constexpr char kSeparateur = '|';
// Behind the byte-order mark, the mark of a text whose values escape their separators and escape characters with
// kEchappement; a text without it (written before) is read with no unescaping.
constexpr char kEchappement = '\\';
constexpr std::string_view kMarqueEchappement = "\\|";
// The fewest bytes a message takes in the text form: a one-letter class name and its separator.
constexpr int64_t kTailleMinimaleMessage = 2;
}  // namespace

TFormateurTexteMessages::TFormateurTexteMessages(TStream* flux, bool possedeFlux)
    : TCustomFormateurTexte(&TEncodage::UTF8(), std::string(kMarqueOrdre), possedeFlux, flux) {}

int32_t TFormateurTexteMessages::EcrireTexte(std::string_view texte) {
  TStream* flux = GetFlux();
  std::string octets;
  if (flux->GetPosition() == 0 && flux->GetSize() == 0) octets = Entete() + std::string(kMarqueEchappement);
  for (char c : texte) {
    if (c == kSeparateur || c == kEchappement) octets.push_back(kEchappement);
    octets.push_back(c);
  }
  octets.push_back(kSeparateur);
  const int64_t ecrits = flux->Write(octets.data(), static_cast<int64_t>(octets.size()));
  if (ecrits != static_cast<int64_t>(octets.size())) return EchecEcriture();
  return static_cast<int32_t>(ecrits);
}

int32_t TFormateurTexteMessages::LireTexte(std::string& texte) {
  texte.clear();
  TStream* flux = GetFlux();
  if (!FContenuLu) {
    FContenuLu = true;
    FDebut = flux->GetPosition();
    FContenu.resize(static_cast<size_t>(flux->Restant()));
    FContenu.resize(static_cast<size_t>(flux->Read(FContenu.data(), static_cast<int64_t>(FContenu.size()))));
    if (FContenu.starts_with(kMarqueOrdre)) FCurseur = kMarqueOrdre.size();
    FEchappe = std::string_view(FContenu).substr(FCurseur).starts_with(kMarqueEchappement);
    if (FEchappe) FCurseur += kMarqueEchappement.size();
  }
  size_t i = FCurseur;
  for (; i < FContenu.size() && FContenu[i] != kSeparateur; ++i) {
    if (FEchappe && FContenu[i] == kEchappement && i + 1 < FContenu.size()) ++i;
    texte.push_back(FContenu[i]);
  }
  if (i == FContenu.size()) {
    texte.clear();
    FCurseur = FContenu.size();
    flux->SetPosition(FDebut + static_cast<int64_t>(FCurseur));
    return EchecLecture();
  }
  const size_t lus = i + 1 - FCurseur;
  FCurseur = i + 1;
  flux->SetPosition(FDebut + static_cast<int64_t>(FCurseur));
  return static_cast<int32_t>(lus);
}

void TListeMessagesParDestinataire::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TObjetSerialisable::Serialiser(formateur, format);
  formateur->EcrireInteger(static_cast<int32_t>(FMessages.size()));
  for (const TRef<IResultat>& message : FMessages) formateur->EcrireInterface(message.get(), format);
}

void TListeMessagesParDestinataire::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TObjetSerialisable::Deserialiser(formateur, format);
  FMessages.clear();
  int32_t nombre = 0;
  if (formateur->LireInteger(nombre) == -1) TCustomFormateur::ErreurLecture();
  // Checked before anything is read, so that a forged count makes nothing.
  if (nombre < 0 || nombre > formateur->GetFlux()->Restant() / kTailleMinimaleMessage)
    TCustomFormateur::ErreurLecture();
  std::vector<TRef<IResultat>> messages;
  for (int32_t i = 0; i < nombre; ++i) {
    TRef<IInterface> objet = formateur->LireInterface(format, TResultat::ClasseStatique());
    TRef<IResultat> message = Supports<IResultat>(objet);
    if (!message) TCustomFormateur::ErreurLecture();
    messages.push_back(std::move(message));
  }
  FMessages = std::move(messages);
}

int32_t TListeMessagesParDestinataire::Ajouter(TRef<IResultat> message) {
  FMessages.push_back(std::move(message));
  return static_cast<int32_t>(FMessages.size()) - 1;
}

std::unique_ptr<TListeMessagesParDestinataire> TListeMessagesParDestinataire::Copier() const {
  auto copie = std::make_unique<TListeMessagesParDestinataire>();
  copie->Affecter(FMessages);
  return copie;
}

void TListeMessagesParDestinataire::AjouterDe(const TListeMessagesParDestinataire& autre) {
  FMessages.insert(FMessages.end(), autre.FMessages.begin(), autre.FMessages.end());
}

std::string TListeMessagesParDestinataire::VersTexte() {
  TMemoryStream flux;
  TFormateurTexteMessages formateur(&flux);
  formateur.EcrireObjet(this, TFSTout::Format());
  const auto octets = flux.Bytes();
  return std::string(octets.begin(), octets.end());
}

void TListeMessagesParDestinataire::DepuisTexte(std::string_view texte) {
  TMemoryStream flux;
  flux.Write(texte.data(), static_cast<int64_t>(texte.size()));
  flux.SetPosition(0);
  TFormateurTexteMessages formateur(&flux);
  std::unique_ptr<TListeMessagesParDestinataire> lue(
      LireObjet<TListeMessagesParDestinataire>(&formateur, TFSTout::Format()));
  if (!lue) TCustomFormateur::ErreurLecture();
  FMessages = std::move(lue->FMessages);
}

void InitialiserListeMessagesParDestinataire() {
  UneSeuleFois([] {
    InitialiserMessagesAEnvoyer();
    DeclarerMetaInfoClasse<TListeMessagesParDestinataire>();
  });
}

}  // namespace korvo

// TListeMessagesParDestinataire: the messages filed for one recipient, in order, and their text form: the list
// written by TFormateurTexteMessages, UTF-8 behind a byte-order mark, every value followed by "|" (no sections), the
// separators and escape characters inside a value escaped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "serialisation/FormateurTexte.h"
#include "serialisation/Resultat.h"

namespace korvo {

// Writes each value as its text followed by "|" (an empty value too), the byte-order mark and the escape mark "\|"
// first on an empty stream; inside a value, "|" and "\" are written behind a "\". Reading takes the stream's content
// from its position at the first read and hands out the text up to the next "|" that is not escaped (the marks at the
// start skipped; a text without the escape mark, written before it existed, is taken as it stands); past the last
// "|" it fails (EReadError, or -1 when it does not raise). The stream's position follows what was handed out.
class TFormateurTexteMessages : public TCustomFormateurTexte {
  KORVO_CLASSE(TFormateurTexteMessages, TCustomFormateurTexte)
 public:
  TFormateurTexteMessages(TStream* flux, bool possedeFlux = false);

  int32_t EcrireTexte(std::string_view texte) override;
  int32_t LireTexte(std::string& texte) override;
  int32_t EntrerSectionEcriture(std::string_view) override { return 0; }
  int32_t EntrerSectionLecture(std::string_view) override { return 0; }
  int32_t SortirSectionEcriture() override { return 0; }
  int32_t SortirSectionLecture() override { return 0; }

 private:
  bool FContenuLu = false;
  bool FEchappe = false;
  int64_t FDebut = 0;
  std::string FContenu;
  size_t FCurseur = 0;
};

class TListeMessagesParDestinataire : public TObjetSerialisable {
  KORVO_SERIALISABLE(TListeMessagesParDestinataire, TObjetSerialisable)
 public:
  explicit TListeMessagesParDestinataire(bool libererSurZero = false) : TObjetSerialisable(libererSurZero) {}

  // The count, then each message as an object. Reading refuses a negative count and any object that is not a
  // result (EReadError).
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

  // Appends; answers the position.
  int32_t Ajouter(TRef<IResultat> message);
  void Affecter(std::vector<TRef<IResultat>> messages) { FMessages = std::move(messages); }
  const std::vector<TRef<IResultat>>& Messages() const { return FMessages; }
  std::unique_ptr<TListeMessagesParDestinataire> Copier() const;
  void AjouterDe(const TListeMessagesParDestinataire& autre);

  std::string VersTexte();
  // Replaces the messages with those of the text; raises on a text that is not a list's form (nothing changed).
  void DepuisTexte(std::string_view texte);

 private:
  std::vector<TRef<IResultat>> FMessages;
};

// Declares the list, the formatter's reading and the message classes (once).
void InitialiserListeMessagesParDestinataire();

}  // namespace korvo

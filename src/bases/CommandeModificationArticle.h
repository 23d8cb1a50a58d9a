// TCommandeModificationArticle ("MA"): the creation, modification or deletion of one article of a stored table,
// with its article in stored form (TArticleNetXiSerialise), decoded only when asked for.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "bases/NetXi.h"
#include "bases/moteur/CommandeModification.h"

namespace korvo {

inline constexpr TGUID kGuidAliasCommandeArticle{
    0x51FE3DCF, 0x49BA, 0x482C, {0x84, 0x3B, 0x55, 0xAB, 0x09, 0x50, 0xD8, 0x3A}};

KORVO_RS(CommandeModificationArticle, TransactionClient,
         "un traitement sous transaction sur le client ne doit pas laisser passer les messages Windows");
KORVO_RS(CommandeModificationArticle, ArticleIllisible, "Commande article %s : article illisible");

// One article in stored form: its identifier, the number of its record layout and its stored record, kept as
// the bytes the stored table wrote (read with the text encoding they were written with).
class TArticleNetXiSerialise {
 public:
  // Converts the article at once (after the change): raises when its conversion fails.
  TArticleNetXiSerialise(TNetXi* table, uint32_t numero, TypeModificationArticle genre);
  // Received bytes, decoded on first use.
  TArticleNetXiSerialise(TNetXi* table, std::vector<uint8_t> octets, const TEncodage* encodage)
      : FTable(table), FOctets(std::move(octets)), FEncodage(encodage) {}

  const std::vector<uint8_t>& Octets() const { return FOctets; }
  bool EstDecode() const { return FDecode; }
  // Decode the identifier and the layout number on first call; a short article raises EExceptionLectureStream.
  uint32_t GetIdent();
  int32_t GetNumeroStructure();
  // Applies the stored record to the table.
  [[nodiscard]] TRef<IResultat> Appliquer(TypeModificationArticle genre);

 private:
  void Decoder();

  TNetXi* FTable;
  std::vector<uint8_t> FOctets;
  const TEncodage* FEncodage;
  uint32_t FIdent = 0;
  int32_t FNumeroStructure = 0;
  bool FDecode = false;
};

// Written after the common part: the kind as a 32-bit value, then the article's size and bytes. Read back, the
// kind keeps its low 7 bits and the article stays undecoded until its identifier or record is asked for.
class TCommandeModificationArticle : public TCommandeModification {
  KORVO_SERIALISABLE(TCommandeModificationArticle, TCommandeModification)
 public:
  explicit TCommandeModificationArticle(bool libererSurZero = false) : TCommandeModification(libererSurZero) {}
  // Actions: written to the file and broadcast. A failed conversion raises EExceptionEcritureCommande.
  TCommandeModificationArticle(TNetXi* table, uint32_t numero, TypeModificationArticle genre);

  TypeModificationArticle GetGenre() const { return FGenre; }
  TNetXi* GetTable() const { return dynamic_cast<TNetXi*>(GetDonnee()); }
  TArticleNetXiSerialise* GetArticle() const { return FArticle.get(); }
  uint32_t GetIdent() { return FArticle ? FArticle->GetIdent() : 0; }

  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  // A size that the bytes left cannot hold, or a command addressed to a block that is not a stored table,
  // raises EExceptionLectureStream.
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

  template <class T>
  static TRef<IMetaInfoClasse> DeclarerMetaInfoClasseDe() {
    TRef<IMetaInfoClasse> meta = TCommandeModification::DeclarerMetaInfoClasseDe<T>();
    LierAliasCommande(meta.get(), kGuidAliasCommandeArticle, "MA");
    return meta;
  }

 private:
  TypeModificationArticle FGenre = MA_Creation;
  std::unique_ptr<TArticleNetXiSerialise> FArticle;
};

// The apply operation of a stored table for a received command: an "MA" command's article is applied with
// command recording suspended (a replay is never recorded again); its error, or the message of an exception,
// is answered. Other commands are refused with an error.
[[nodiscard]] TRef<IResultat> AppliquerCommandeArticle(TNetXi* table, TCommandeModification* commande);

void InitialiserCommandeModificationArticle();

}  // namespace korvo

// TNetFormatter: the binary formatter of stored bases and of their commands, created over a base's stream with
// the text encoding of its format; and the class reference of base-file formats (their class operations).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/TypeVersion.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo {

class TNetFormatter;
class IFichierNetBase;

// The class operations of a base-file formatter class, asked before any instance exists.
class TClasseNetFormatter {
 public:
  virtual ~TClasseNetFormatter() = default;
  virtual std::string_view Nom() const = 0;
  // The value written in the file header's signature (0 for a class that writes no header).
  virtual uint16_t SignatureFormat() const { return 0; }
  // Whether the file whose first 16-bit word is `signature` is of this format.
  virtual bool EstFormatReconnu(uint16_t signature, std::string_view nomFichier, TStream* flux) const {
    return SignatureFormat() != 0 && signature == SignatureFormat();
  }
  virtual bool AvecEnteteBase() const { return true; }
  // Handed to the base on reading (4 for the planning-base formats, 5 for the user base).
  virtual int32_t CodeFormat() const { return 0; }
  virtual const TEncodage& EncodageTextes() const { return TEncodage::UTF8(); }
  // Maps a data block name of an older file to today's name.
  virtual std::string TraduireNomDonnee(std::string_view nom, const TypeVersion& versionLue) const {
    return std::string(nom);
  }
  // False for the formats that are only read.
  virtual bool EstEcrivable() const { return false; }
  // A formatter of this class over the stream (not owned), for one pass of the file object.
  virtual std::unique_ptr<TNetFormatter> Creer(TStream* flux, IFichierNetBase* fichier) const = 0;
};
using TypeClasseNetFormatter = const TClasseNetFormatter*;

class INetTranslateurNomNetDonnee : public virtual IInterface {
  KORVO_INTERFACE(INetTranslateurNomNetDonnee, "{0D6D2A5B-8E0F-4C57-9D0B-6B2F1C9B7A31}")
 public:
  virtual std::string TraduireNomDonnee(std::string_view nom, const TypeVersion& versionLue) = 0;
};

class INetFormatter : public virtual IInterface {
  KORVO_INTERFACE(INetFormatter, "{7A1C3E52-4B9D-4F0E-8C21-93D5E6F70A14}")
 public:
  virtual TypeClasseNetFormatter GetClasseNet() = 0;
};

// A formatter writing a file in pieces (EcrireImageParMorceaux): what its stream holds is handed on, and the stream
// emptied, between two records of a table once it holds `Seuil` bytes. Positions in the file are the stream's
// plus `Decalage`, the bytes handed on so far.
class TRemiseMorceaux {
 public:
  // Hands the stream's bytes on and empties it.
  virtual void Remettre() = 0;
  // Writes over bytes already handed on, from their position in the file.
  virtual void Corriger(int64_t position, const uint8_t* octets, size_t taille) = 0;
  int64_t Decalage = 0;
  int64_t Seuil = 0;

 protected:
  ~TRemiseMorceaux() = default;
};

// Encodes its strings in the encoding of its class (SetEncodage with it at creation).
class TNetFormatter : public TBinaryFormatter,
                      public virtual INetFormatter,
                      public virtual INetTranslateurNomNetDonnee {
  KORVO_CLASSE(TNetFormatter, TBinaryFormatter)
  KORVO_INTERFACES(TBinaryFormatter, INetFormatter, INetTranslateurNomNetDonnee)
 public:
  TNetFormatter(TypeClasseNetFormatter classe, TStream* flux, IFichierNetBase* fichier);

  TypeClasseNetFormatter GetClasseNet() override { return FClasse; }
  std::string TraduireNomDonnee(std::string_view nom, const TypeVersion& versionLue) override {
    return FClasse->TraduireNomDonnee(nom, versionLue);
  }
  IFichierNetBase* GetFichier() const { return FFichier; }

  // Writing in pieces: nullptr (the default) for a stream that holds the whole file.
  void SetRemise(TRemiseMorceaux* remise) { FRemise = remise; }
  TRemiseMorceaux* GetRemise() const { return FRemise; }
  // Between two records of a table: the bytes written so far handed on once they reach the piece size.
  void PointDeRemise() {
    if (FRemise && GetFlux()->GetSize() >= FRemise->Seuil) FRemise->Remettre();
  }

  // The reading passes; the base formatter has no sections at all.
  virtual void LireEnteteFichier() {}
  virtual bool DonneeSuivante() { return false; }
  virtual bool CommandeSuivante() { return false; }

 private:
  TypeClasseNetFormatter FClasse;
  IFichierNetBase* FFichier;
  TRemiseMorceaux* FRemise = nullptr;
};

}  // namespace korvo

// TResultatSse: the outcome of a file scanned by the antivirus server over ICAP: a detection (the threat's name) or a
// failure of the exchange (connection, sending, receiving: the socket's error code; an answer not understood: its
// header). Always an error; the failures are cancellations. Serialisable, so that it can travel in a network answer.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "serialisation/Resultat.h"

namespace korvo {

KORVO_RS(ResultatSse, Infecte, "Le fichier \"%0:s\" est infecté par le virus \"%1:s\".");
KORVO_RS(ResultatSse, EchecConnexion, "La connexion au serveur antivirus %0:s a échoué (%1:d).");
KORVO_RS(ResultatSse, EchecEnvoi, "Les données n'ont pas pu être envoyées au serveur antivirus %0:s (%1:d).");
KORVO_RS(ResultatSse, EchecReception, "Le serveur antivirus %0:s n'a pas répondu ou la réponse est incomplète (%1:d).");
KORVO_RS(ResultatSse, EchecAnalyseReponse, "Le serveur antivirus %0:s a répondu ceci :\r\n%1:s");

enum TypeNatureResultatSse : uint8_t {
  sseInfecte,
  sseEchecConnexion,
  sseEchecEnvoi,
  sseEchecReception,
  sseEchecAnalyseReponse
};
BOOST_DESCRIBE_ENUM(TypeNatureResultatSse, sseInfecte, sseEchecConnexion, sseEchecEnvoi, sseEchecReception,
                    sseEchecAnalyseReponse)

class IResultatSse : public virtual IResultat {
  KORVO_INTERFACE(IResultatSse, "{6157EDBA-7F39-4539-9391-EAF61A9EA230}")
 public:
  virtual std::string GetServeur() = 0;
  virtual void SetServeur(const std::string& valeur) = 0;
  virtual std::string GetFichier() = 0;
  virtual void SetFichier(const std::string& valeur) = 0;
  virtual TypeNatureResultatSse GetNature() = 0;
  virtual void SetNature(TypeNatureResultatSse valeur) = 0;
  virtual int32_t GetCodeErreur() = 0;
  virtual void SetCodeErreur(int32_t valeur) = 0;
  virtual std::string GetVirus() = 0;
  virtual void SetVirus(const std::string& valeur) = 0;
  virtual std::string GetReponse() = 0;
  virtual void SetReponse(const std::string& valeur) = 0;
};

// A new one: sseInfecte, code 0, empty texts.
class TResultatSse : public TResultat, public virtual IResultatSse {
  KORVO_SERIALISABLE(TResultatSse, TResultat)
  KORVO_INTERFACES(TResultat, IResultatSse)
 public:
  explicit TResultatSse(bool libererSurZero = true) : TResultat(libererSurZero) {}

  // The message of the nature with the fields it shows.
  std::string GetTexte() override;
  bool EstErreur() override { return true; }
  // A failure of the exchange; a detection is not.
  bool EstAnnulation() override;

  std::string GetServeur() override { return FServeur; }
  void SetServeur(const std::string& valeur) override { FServeur = valeur; }
  std::string GetFichier() override { return FFichier; }
  void SetFichier(const std::string& valeur) override { FFichier = valeur; }
  TypeNatureResultatSse GetNature() override { return FNature; }
  void SetNature(TypeNatureResultatSse valeur) override { FNature = valeur; }
  int32_t GetCodeErreur() override { return FCodeErreur; }
  void SetCodeErreur(int32_t valeur) override { FCodeErreur = valeur; }
  std::string GetVirus() override { return FVirus; }
  void SetVirus(const std::string& valeur) override { FVirus = valeur; }
  std::string GetReponse() override { return FReponse; }
  void SetReponse(const std::string& valeur) override { FReponse = valeur; }

  // The result's part, then the server, the file, the nature (one byte), the code (32 bits), the threat and the
  // answer. A nature out of range does not read.
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

 private:
  std::string FServeur;
  std::string FFichier;
  TypeNatureResultatSse FNature = sseInfecte;
  int32_t FCodeErreur = 0;
  std::string FVirus;
  std::string FReponse;
};

// Declares the class by name (once; also done when the program starts).
void InitialiserResultatSse();

}  // namespace korvo

// A small port of the SOAP run time for its tests, fuzz target and benchmark: every kind of value (simple values,
// an enumeration, records nested, arrays of values and of records, bytes, dates and times), "out" and by-reference
// parameters, a remotable exception with a property and a plain failure.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "http/soap/RegistreSoap.h"
#include "http/soap/TypesSoap.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo::tests {

enum class TypeCouleurEssai : uint8_t { ceRouge, ceVert, ceBleu };
BOOST_DESCRIBE_ENUM(TypeCouleurEssai, ceRouge, ceVert, ceBleu)

struct TPointEssai {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TPointEssai&, const TPointEssai&) = default;
};
BOOST_DESCRIBE_STRUCT(TPointEssai, (), (X, Y))

struct TFicheEssai {
  std::string Nom;
  bool Actif = false;
  int64_t Grand = 0;
  uint16_t Petit = 0;
  double Mesure = 0;
  TypeCouleurEssai Couleur = TypeCouleurEssai::ceRouge;
  TXSDateTime Date;
  TXSTime Heure;
  TPointEssai Origine;
  std::vector<TPointEssai> Points;
  std::vector<std::string> Etiquettes;
  std::vector<uint8_t> Octets;
  friend bool operator==(const TFicheEssai&, const TFicheEssai&) = default;
};
BOOST_DESCRIBE_STRUCT(TFicheEssai, (),
                      (Nom, Actif, Grand, Petit, Mesure, Couleur, Date, Heure, Origine, Points, Etiquettes, Octets))

struct TProprietesRefusEssai {
  int32_t Code = 0;
  TXSDateTime Quand;
};
BOOST_DESCRIBE_STRUCT(TProprietesRefusEssai, (), (Code, Quand))

class RERefusEssai : public ERemotableAvecProprietes<TProprietesRefusEssai> {
  KORVO_CLASSE(RERefusEssai, ERemotableAvecProprietes<TProprietesRefusEssai>)
 public:
  using ERemotableAvecProprietes<TProprietesRefusEssai>::ERemotableAvecProprietes;
};

class ISWEssai : public virtual IInterface {
  KORVO_INTERFACE(ISWEssai, "{2CC418A3-E374-48B6-B14C-3F98AA3FDB1C}")
 public:
  virtual int32_t Additionner(int32_t A, int32_t B) = 0;
  virtual std::string Saluer(const std::string& Nom) = 0;
  virtual TFicheEssai Renvoyer(const TFicheEssai& Fiche) = 0;
  virtual std::vector<TPointEssai> Inverser(const std::vector<TPointEssai>& Points) = 0;
  virtual void Diviser(int32_t Dividende, int32_t Diviseur, int32_t& Quotient, int32_t& Reste) = 0;
  virtual void Doubler(int32_t& Valeur) = 0;
  virtual TypeCouleurEssai Suivante(TypeCouleurEssai Couleur) = 0;
  // Raises RERefusEssai (Code) or, for a negative code, a plain failure.
  virtual void Refuser(int32_t Code, const std::string& Message) = 0;

 protected:
  ~ISWEssai() = default;
};
KORVO_INVOCABLE(ISWEssai, (Additionner, A, B), (Saluer, Nom), (Renvoyer, Fiche), (Inverser, Points),
                (Diviser, Dividende, Diviseur, out Quotient, out Reste), (Doubler, Valeur), (Suivante, Couleur),
                (Refuser, Code, Message));

class TSWEssai : public TObjetInterfacable, public virtual ISWEssai {
  KORVO_INTERFACES(TObjetInterfacable, ISWEssai)
 public:
  TSWEssai() : TObjetInterfacable(true) {}
  int32_t Additionner(int32_t A, int32_t B) override {
    return static_cast<int32_t>(static_cast<uint32_t>(A) + static_cast<uint32_t>(B));
  }
  std::string Saluer(const std::string& Nom) override { return "Bonjour " + Nom; }
  TFicheEssai Renvoyer(const TFicheEssai& Fiche) override { return Fiche; }
  std::vector<TPointEssai> Inverser(const std::vector<TPointEssai>& Points) override {
    return std::vector<TPointEssai>(Points.rbegin(), Points.rend());
  }
  void Diviser(int32_t Dividende, int32_t Diviseur, int32_t& Quotient, int32_t& Reste) override {
    if (Diviseur == 0 || (Dividende == INT32_MIN && Diviseur == -1)) throw Exception("Division impossible");
    Quotient = Dividende / Diviseur;
    Reste = Dividende % Diviseur;
  }
  void Doubler(int32_t& Valeur) override { Valeur = static_cast<int32_t>(static_cast<uint32_t>(Valeur) * 2u); }
  TypeCouleurEssai Suivante(TypeCouleurEssai Couleur) override {
    return static_cast<TypeCouleurEssai>((static_cast<int>(Couleur) + 1) % 3);
  }
  void Refuser(int32_t Code, const std::string& Message) override {
    if (Code < 0) throw Exception(Message);
    TProprietesRefusEssai p;
    p.Code = Code;
    p.Quand.Valeur = EncoderDateHeure(2026, 12, 17, 10, 30, 0, 0);
    throw RERefusEssai(Message, p);
  }
};

inline constexpr const char* kEspaceInterfacesEssai = "urn:ZKSvcEssai";
inline constexpr const char* kSuffixeEssai = "-PortEssai";
inline constexpr const char* kEspacePortEssai = "urn:ZKSvcEssai-PortEssai";

inline void EnregistrerPortEssai(TRegistreSoap& aRegistre, uint16_t aOptions = kOptionSoapAvecEspaceDeNoms) {
  aRegistre.EnregistrerPort<ISWEssai, TSWEssai>(kEspaceInterfacesEssai, kSuffixeEssai, aOptions);
  aRegistre.EnregistrerException<RERefusEssai>();
}

}  // namespace korvo::tests

// The port registry of the SOAP run time: each port is an invocable interface declared once with KORVO_INVOCABLE
// (its methods, parameter names and types, the records described with BOOST_DESCRIBE_STRUCT and the enumerations
// with BOOST_DESCRIBE_ENUM), registered under its namespace with the class that serves it; the WSDL document is
// generated from the registered ports. Main thread only.
//
//   TRegistreSoap registre("http://…/ZKAdminServeur.html", "ZKAdminServeur");
//   registre.EnregistrerPort<ISWEtatServeur, TSWEtatServeur>("urn:ZKSvcAdminServeur", "-PortEtatServeur", 32);
//   registre.EnregistrerException<REMiseEnServiceImpossibleMdpSPRNonValide>();
//
// The class is created (CreerRef) for each call and released after the answer is written. Supported value types:
// bool, the integer types, float and double, std::string, TDateTime, TXSDateTime, TXSTime, described enumerations
// (by name), described records and std::vector of any of them (std::vector<uint8_t> as base64). Results are
// values; "out" and by-reference parameters are part of the answer with the result "return".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "http/soap/TypesSoap.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

// The types namespace of the administration ports (the WSDL's target namespace).
inline constexpr const char* kEspaceTypesAdminServeur = "http://www.zekora.fr/frahtm/ZKAdminServeur.html";
inline constexpr const char* kNomServiceAdminServeur = "ZKAdminServeur";
inline constexpr const char* kEspaceInterfacesAdminServeur = "urn:ZKSvcAdminServeur";

struct TParametreSoap {
  std::string Nom;  // "return" for the result
  const TInfoType* Type = nullptr;
  bool Entree = false;
  bool Sortie = false;
};

struct TMethodeSoap {
  std::string Nom;
  int32_t Indice = 0;  // the method's index for InvoquerMethode (3 and up)
  // In call-frame order: the result first when there is one.
  std::vector<TParametreSoap> Parametres;
  bool AvecResultat = false;
};

struct TPortSoap {
  std::string Suffixe;       // "-PortEtatServeur"
  std::string EspaceDeNoms;  // "urn:ZKSvcAdminServeur-PortEtatServeur"
  std::string NomInterface;  // "ISWEtatServeur"
  TGUID Guid;
  uint16_t Options = kOptionSoapAvecEspaceDeNoms;
  std::vector<TMethodeSoap> Methodes;
  // Creates the serving object and calls the method of that index on the frame.
  std::function<void(int32_t aIndice, TypeCadreAppel aPile)> Invoquer;

  bool Litteral() const { return (Options & (kOptionSoapDocument | kOptionSoapLitteral)) != 0; }
  // The method of that name (exact, else ignoring case), or null.
  const TMethodeSoap* Methode(std::string_view aNom) const;
};

// A registered remotable exception: its class name and the record type of its properties (null: none).
struct TExceptionSoap {
  std::string Nom;
  const TInfoType* Proprietes = nullptr;
};

class TRegistreSoap {
 public:
  explicit TRegistreSoap(std::string aEspaceTypes = kEspaceTypesAdminServeur,
                         std::string aNomService = kNomServiceAdminServeur);
  TRegistreSoap(const TRegistreSoap&) = delete;
  TRegistreSoap& operator=(const TRegistreSoap&) = delete;

  // Registers the port of interface I under aEspaceInterface + aSuffixe, served by a new C (an implementation of
  // I, default-constructible) per call. A port registered again under the same namespace replaces the previous.
  // Raises EInvalidOperation when a parameter's type cannot travel.
  template <class I, class C>
  void EnregistrerPort(std::string_view aEspaceInterface, std::string_view aSuffixe, uint16_t aOptions) {
    EnregistrerPort<I>(aEspaceInterface, aSuffixe, aOptions, [] { return TRef<I>(CreerRef<C>()); });
  }
  // The same with a factory (tests: a double).
  template <class I>
  void EnregistrerPort(std::string_view aEspaceInterface, std::string_view aSuffixe, uint16_t aOptions,
                       std::function<TRef<I>()> aFabrique) {
    Ajouter(InfoServiceInvocable<I>(), aEspaceInterface, aSuffixe, aOptions,
            [fabrique = std::move(aFabrique)](int32_t aIndice, TypeCadreAppel aPile) {
              TRef<I> objet = fabrique();
              if (!objet) throw Exception(Format(TypesSoap_RS_ComposantAbsent, {std::string(I::NomInterface)}));
              InvoquerMethode<I>(objet.get(), aIndice, aPile);
            });
  }
  // Names a remotable exception in the WSDL's types (its properties' record type with it).
  template <class E>
  void EnregistrerException() {
    E modele;
    AjouterException(std::string(E::ClasseStatique()->Nom), modele.TypeProprietes());
  }

  void Vider();
  const std::vector<std::unique_ptr<TPortSoap>>& Ports() const { return FPorts; }
  const std::vector<TExceptionSoap>& Exceptions() const { return FExceptions; }
  // The port of that namespace, or null.
  const TPortSoap* PortDEspace(std::string_view aEspace) const;
  const std::string& EspaceTypes() const { return FEspaceTypes; }
  const std::string& NomService() const { return FNomService; }
  // The WSDL of the registered ports; each port's address is "https://{RequestHost}" + aRacine + "/" + the suffix
  // without its "-Port" (aRacine: the console's root, "/zk/administration/serveur").
  std::string Wsdl(std::string_view aRacine) const;

 private:
  void Ajouter(const TRef<IInfoServiceInvocable>& aInfo, std::string_view aEspaceInterface, std::string_view aSuffixe,
               uint16_t aOptions, std::function<void(int32_t, TypeCadreAppel)> aInvoquer);
  void AjouterException(std::string aNom, const TInfoType* aProprietes);

  std::string FEspaceTypes;
  std::string FNomService;
  std::vector<std::unique_ptr<TPortSoap>> FPorts;
  std::vector<TExceptionSoap> FExceptions;
};

}  // namespace korvo

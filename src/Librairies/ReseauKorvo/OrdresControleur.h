// The orders between a data server and its controller, beside the user-base services: the whole user base sent to a
// copy once its data server is logged in (TCommandeCopieBaseUtilisateurs), a connection identifier and a token for a
// client of the data server (TRequeteJetonConnexion, answered asynchronously) and the token given back
// (TCommandeRendreJetonConnexion), and the profile information of the data servers (TRequeteInfosProfils). The
// controller's side is IControleurServeursDonnees, found in the extension registry; a copy's side is the controller
// client the command came through (IRecepteurCopieBaseUtilisateurs). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Librairies/ReseauKorvo/OrdresIdentificationLogin.h"
#include "bases/OrdreReseau.h"
#include "bases/TypesServeur.h"
#include "tables/I_ProxyServiceInvocable.h"

namespace korvo {

// The largest user base a copy accepts in one piece.
inline constexpr uint32_t kTailleMaxCopieBaseUtilisateurs = 200u << 20;
// The largest number of data servers a profile answer holds.
inline constexpr uint32_t kMaxInfosProfils = 65536;

// What a data server learns of each data server of the user base.
struct TypeInfosProfilServeur {
  uint32_t Ident = 0;
  std::string GUID;
  std::string NomSysteme;
  std::string NomPublie;
  uint8_t Etat = 0;
  friend bool operator==(const TypeInfosProfilServeur&, const TypeInfosProfilServeur&) = default;
};

// The controller's side of these orders. `identConnexion` is the data server's connection at the controller.
class IControleurServeursDonnees : public virtual IInterface {
  KORVO_INTERFACE(IControleurServeursDonnees, "{5E0A8C31-7D42-4B96-9F1E-2C84B7D06A53}")
 public:
  // A connection identifier at the controller and a token of the kind for the data server's client `identLocal`:
  // LoginOk, LimiteJetonsAtteinte, or LoginRefuse for a connection that is not a logged data server.
  virtual TypeResultatReponseLogin PrendreJetonClient(uint32_t identConnexion, uint32_t identLocal,
                                                      const std::string& adresse, TypeGenreJeton genre,
                                                      uint32_t& identControleur) = 0;
  virtual void RendreJetonClient(uint32_t identConnexion, uint32_t identLocal) = 0;
  // The data servers, and the network identifier of the user base's published proxy list.
  virtual std::vector<TypeInfosProfilServeur> InfosProfils(uint32_t identConnexion, TGUID& listePubliee) = 0;

 protected:
  ~IControleurServeursDonnees() = default;
};
KORVO_ACCESSEUR_EXTENSION(GetControleurServeursDonnees, IControleurServeursDonnees)

// A copy's side: the controller client the copy command arrived through.
class IRecepteurCopieBaseUtilisateurs : public virtual IInterface {
  KORVO_INTERFACE(IRecepteurCopieBaseUtilisateurs, "{A17C3E58-0B9D-4F62-8E45-93D1C7A2B6F0}")
 public:
  virtual void RecevoirCopieBaseUtilisateurs(const TypeOctets& octets) = 0;

 protected:
  ~IRecepteurCopieBaseUtilisateurs() = default;
};

// Controller → copy: the whole user base, as its file's bytes.
class TCommandeCopieBaseUtilisateurs : public TCommandeReseau {
  KORVO_SERIALISABLE(TCommandeCopieBaseUtilisateurs, TCommandeReseau)
 public:
  using TCommandeReseau::TCommandeReseau;
  TypeOctets Octets;

  void Executer() override;
  TypeSensOrdre SensAutorise() const override { return SO_VersClient; }
  void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
};

// Data server → controller: a connection identifier and a token for one of its clients. The answer is handed to the
// suite registered under `Numero` on the sending side (AttendreReponse), never to the order that was sent.
class TRequeteJetonConnexion : public TRequeteReseau {
  KORVO_SERIALISABLE(TRequeteJetonConnexion, TRequeteReseau)
 public:
  using TSuite = std::function<void(TypeResultatReponseLogin resultat, uint32_t identControleur)>;
  using TRequeteReseau::TRequeteReseau;

  // Matches the answer with its suite on the sending side.
  uint32_t Numero = 0;
  uint32_t IdentLocal = 0;
  std::string Adresse;
  uint8_t Genre = GJ_Consult;
  // Answer.
  uint8_t Resultat = ControleurInjoignable;
  uint32_t IdentControleur = 0;

  // Registers a suite and answers its number; `proprietaire` groups the suites a lost link fails at once.
  static uint32_t AttendreReponse(const void* proprietaire, TSuite suite);
  // Runs (and forgets) every suite of the owner with ControleurInjoignable.
  static void EchouerAttentes(const void* proprietaire);
  // The number of suites waiting for their answer.
  static size_t AttentesEnCours();

  void Executer() override;
  void ApresReponse() override;
  TypeSensOrdre SensAutorise() const override { return SO_VersServeur; }
  void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void SerialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
};

// Data server → controller: the token of its client `IdentLocal` given back.
class TCommandeRendreJetonConnexion : public TCommandeReseau {
  KORVO_SERIALISABLE(TCommandeRendreJetonConnexion, TCommandeReseau)
 public:
  using TCommandeReseau::TCommandeReseau;
  uint32_t IdentLocal = 0;

  void Executer() override;
  TypeSensOrdre SensAutorise() const override { return SO_VersServeur; }
  void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
};

// Data server → controller: the profile information of the data servers.
class TRequeteInfosProfils : public TRequeteReseau {
  KORVO_SERIALISABLE(TRequeteInfosProfils, TRequeteReseau)
 public:
  using TRequeteReseau::TRequeteReseau;
  // Answer.
  TGUID ListePubliee;
  std::vector<TypeInfosProfilServeur> Serveurs;

  void Executer() override;
  TypeSensOrdre SensAutorise() const override { return SO_VersServeur; }
  void SerialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
};

void InitialiserOrdresControleur();

}  // namespace korvo

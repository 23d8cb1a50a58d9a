// The transfer of streams between clients and the data server: its five orders, the server's manager
// (IGestionnaireTransfertFluxServeur, TGestionnaireTransfertFluxServeur) and the client's side of both directions.
//
// Download (a stream the server produces): TCommandeDemanderInfosFlux {description} answers {id, size, raw flag,
// SHA-256 of the bytes sent}; TCommandeDemanderFlux {id, offset} answers up to 1 MiB from the offset (the server's
// client record shows the progress); TCommandeSignalerTransfertFluxTermine {id} ends it (the handler's follow-up
// runs when the client got it whole). Upload (a stream the server consumes): TCommandeEnvoyerInfosFlux {description,
// size, raw flag, SHA-256} answers {id}; TCommandeEnvoyerFlux {id, offset, bytes} appends at most 1 MiB to a spool
// file in the server's data folder; TCommandeSignalerTransfertFluxTermine {id} checks size and SHA-256, inflates the
// spool (unless raw) and hands it to the accepting handler; an exception of the handler ends the transfer and comes
// back to the client. Streams are zlib-compressed unless raw; at most 2 GiB either way; ids and offsets are checked;
// one transfer per direction per connection; a dropped connection ends its transfers and deletes their spool files.
// Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "bases/GestionFlux.h"
#include "bases/OrdreReseau.h"

namespace korvo {

class TKvServeur;
struct TEvenementChangementsClientsConnectes;

KORVO_RS(TransfertFlux, AucunGestionnaire, "Aucun gestionnaire n'accepte le flux %s");
KORVO_RS(TransfertFlux, TransfertInconnu, "Transfert de flux inconnu (%s)");
KORVO_RS(TransfertFlux, TransfertEnCours, "Un transfert de flux est déjà en cours sur cette connexion");
KORVO_RS(TransfertFlux, TailleExcessive, "Flux de %s octets refusé : au plus %s octets");
KORVO_RS(TransfertFlux, PositionIncorrecte, "Position %s incorrecte dans le flux (attendue : %s)");
KORVO_RS(TransfertFlux, FluxIncomplet, "Flux incomplet ou altéré : %s");

inline constexpr int64_t kTailleMaxFlux = int64_t{1} << 31;
inline constexpr int32_t kTailleMorceauFlux = 1 << 20;

struct TypeInfosTransfertFlux {
  uint32_t Ident = 0;
  int64_t Taille = 0;
  bool Brut = false;
  TypeEmpreinteSha256 Sha256{};
  // A served base's stream: the last broadcast its image holds (TInfosFlux::DerniereDiffusion). Only in the answer
  // to TCommandeDemanderInfosFlux, after the rest, when known (an older server's answer ends before it).
  std::optional<uint64_t> DerniereDiffusion;
};

class TCommandeDemanderInfosFlux : public TRequeteReseau {
  KORVO_SERIALISABLE(TCommandeDemanderInfosFlux, TRequeteReseau)
 public:
  using TRequeteReseau::TRequeteReseau;
  TProprio<TInfosFlux> Description;
  TypeInfosTransfertFlux Infos;  // answer
  void Executer() override;
  TypeSensOrdre SensAutorise() const override { return SO_VersServeur; }
  void SerialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) override;
  void SerialiserReponse(IFormatter* f, TypeClasseFormatSerialisation format) override;
  void DeserialiserReponse(IFormatter* f, TypeClasseFormatSerialisation format) override;
};

class TCommandeDemanderFlux : public TRequeteReseau {
  KORVO_SERIALISABLE(TCommandeDemanderFlux, TRequeteReseau)
 public:
  using TRequeteReseau::TRequeteReseau;
  uint32_t Ident = 0;
  int64_t Position = 0;
  std::vector<uint8_t> Octets;  // answer
  void Executer() override;
  TypeSensOrdre SensAutorise() const override { return SO_VersServeur; }
  void SerialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) override;
  void SerialiserReponse(IFormatter* f, TypeClasseFormatSerialisation format) override;
  void DeserialiserReponse(IFormatter* f, TypeClasseFormatSerialisation format) override;
};

class TCommandeEnvoyerInfosFlux : public TRequeteReseau {
  KORVO_SERIALISABLE(TCommandeEnvoyerInfosFlux, TRequeteReseau)
 public:
  using TRequeteReseau::TRequeteReseau;
  TProprio<TInfosFlux> Description;
  TypeInfosTransfertFlux Infos;  // its Ident is the answer
  void Executer() override;
  TypeSensOrdre SensAutorise() const override { return SO_VersServeur; }
  void SerialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) override;
  void SerialiserReponse(IFormatter* f, TypeClasseFormatSerialisation format) override;
  void DeserialiserReponse(IFormatter* f, TypeClasseFormatSerialisation format) override;
};

class TCommandeEnvoyerFlux : public TRequeteReseau {
  KORVO_SERIALISABLE(TCommandeEnvoyerFlux, TRequeteReseau)
 public:
  using TRequeteReseau::TRequeteReseau;
  uint32_t Ident = 0;
  int64_t Position = 0;
  std::vector<uint8_t> Octets;
  void Executer() override;
  TypeSensOrdre SensAutorise() const override { return SO_VersServeur; }
  void SerialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) override;
};

class TCommandeSignalerTransfertFluxTermine : public TRequeteReseau {
  KORVO_SERIALISABLE(TCommandeSignalerTransfertFluxTermine, TRequeteReseau)
 public:
  using TRequeteReseau::TRequeteReseau;
  uint32_t Ident = 0;
  bool Reception = false;  // an upload (else a download)
  void Executer() override;
  TypeSensOrdre SensAutorise() const override { return SO_VersServeur; }
  void SerialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) override;
};

class IGestionnaireTransfertFluxServeur : public virtual IInterface {
  KORVO_INTERFACE(IGestionnaireTransfertFluxServeur, "{9C2D5E71-8A46-4F3B-B0E9-14D7A36C5F28}")
 public:
  // Handlers are asked in the order they were added.
  virtual void AjouterGestionFlux(TGestionFlux* gestion) = 0;
  // The orders' side (the connection is the order's sender).
  virtual TypeInfosTransfertFlux DemanderInfos(uint32_t connexion, TInfosFlux* description) = 0;
  virtual void LireMorceau(uint32_t connexion, uint32_t ident, int64_t position, std::vector<uint8_t>& octets) = 0;
  virtual uint32_t AnnoncerReception(uint32_t connexion, TInfosFlux* description,
                                     const TypeInfosTransfertFlux& infos) = 0;
  virtual void EcrireMorceau(uint32_t connexion, uint32_t ident, int64_t position,
                             const std::vector<uint8_t>& octets) = 0;
  virtual void Terminer(uint32_t connexion, uint32_t ident, bool reception) = 0;
  // Ends the connection's transfers (its spool files deleted).
  virtual void AbandonnerConnexion(uint32_t connexion) = 0;

 protected:
  ~IGestionnaireTransfertFluxServeur() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetGestionnaireTransfertFluxServeur, IGestionnaireTransfertFluxServeur)

class TGestionnaireTransfertFluxServeur : public TObjetInterfacable, public virtual IGestionnaireTransfertFluxServeur {
  KORVO_CLASSE(TGestionnaireTransfertFluxServeur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionnaireTransfertFluxServeur)
 public:
  // On the server (nil in tests that drive it directly): its client records show the progress and its dropped
  // connections end their transfers. Spool files go into `dossierSpool`.
  TGestionnaireTransfertFluxServeur(TKvServeur* serveur, std::filesystem::path dossierSpool, bool libererAZero = true);
  ~TGestionnaireTransfertFluxServeur() override;

  void AjouterGestionFlux(TGestionFlux* gestion) override;
  TypeInfosTransfertFlux DemanderInfos(uint32_t connexion, TInfosFlux* description) override;
  void LireMorceau(uint32_t connexion, uint32_t ident, int64_t position, std::vector<uint8_t>& octets) override;
  uint32_t AnnoncerReception(uint32_t connexion, TInfosFlux* description, const TypeInfosTransfertFlux& infos) override;
  void EcrireMorceau(uint32_t connexion, uint32_t ident, int64_t position, const std::vector<uint8_t>& octets) override;
  void Terminer(uint32_t connexion, uint32_t ident, bool reception) override;
  void AbandonnerConnexion(uint32_t connexion) override;

  size_t NombreTransferts() const { return FEmissions.size() + FReceptions.size(); }

 private:
  struct TEmission {
    uint32_t Ident = 0;
    std::vector<uint8_t> Octets;
    TProprio<TInfosFlux> Description;
    TRef<TGestionFlux> Gestion;
    int64_t Emis = 0;
  };
  struct TReception {
    TypeInfosTransfertFlux Infos;
    TProprio<TInfosFlux> Description;
    TRef<TGestionFlux> Gestion;
    std::string Spool;
    int Descripteur = -1;
    int64_t Recu = 0;
  };
  TGestionFlux* Gestionnaire(TInfosFlux* description, TypeTraitementFlux traitement);
  void Progression(uint32_t connexion, int64_t total, int64_t fait);
  void Fermer(TReception& reception);
  void SurChangementClients(const TEvenementChangementsClientsConnectes& evenement);

  TKvServeur* FServeur;
  std::filesystem::path FDossierSpool;
  std::vector<TRef<TGestionFlux>> FGestions;
  std::map<uint32_t, TEmission> FEmissions;
  std::map<uint32_t, TReception> FReceptions;
  uint32_t FDernierIdent = 0;
};

// The client's side: downloads the stream a description names (inflated unless raw), with the progress (bytes
// received, total) after each chunk; raises what the server raised, or EExceptionReseau when the SHA-256 differs.
// The description's DerniereDiffusion takes the announcement's.
std::vector<uint8_t> TelechargerFlux(IInterlocuteur* serveur, TInfosFlux* description,
                                     const std::function<void(int64_t, int64_t)>& progression = {});
// Uploads the bytes for the description (compressed unless raw), with the progress; raises what the server raised
// (a handler's refusal included).
void EnvoyerFlux(IInterlocuteur* serveur, TInfosFlux* description, const std::vector<uint8_t>& octets, bool brut,
                 const std::function<void(int64_t, int64_t)>& progression = {});

// The served base brought up to date from the client's copy (empty: none): the minimal stream when the copy's
// fingerprints fit, else the full stream; a minimal stream the copy cannot rebuild (a block it lacks, another SHA-256)
// is refused and the full stream asked instead. Answers the image and the base file's name, and in
// `derniereDiffusion` the last broadcast the image holds (none: not told).
std::vector<uint8_t> TelechargerBase(IInterlocuteur* serveur, const std::vector<uint8_t>& copie,
                                     const std::vector<std::string>& nomsExclus, std::string& nomFichier,
                                     const std::function<void(int64_t, int64_t)>& progression = {},
                                     std::optional<uint64_t>* derniereDiffusion = nullptr);

// Registers the orders and the descriptions.
void InitialiserTransfertFlux();

}  // namespace korvo

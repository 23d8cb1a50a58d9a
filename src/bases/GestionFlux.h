// The streams clients and the server exchange through the stream-transfer manager: their descriptions (TInfosFlux and
// its five kinds), the handlers registered with the manager (TGestionFlux: acceptance by processing kind, production
// of a stream to send, consumption of a received stream, follow-up), and the handlers of the served base's stream,
// of the users' settings files and of archive files. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "bases/I_ManipulationEtatModeExclusif.h"
#include "bases/TypesServeur.h"
#include "bases/moteur/I_GestionSqueletteNetBase.h"
#include "serialisation/ObjetSerialisable.h"

namespace korvo {

class TNetBase;
class IGestionnaireRepertoire;

KORVO_RS(GestionFlux, FluxIndisponible, "Le flux demandé n'est pas disponible : %s");

enum TypeTraitementFlux : uint8_t {
  TF_Production,   // a stream the server produces and a client downloads
  TF_Exploitation  // a stream a client uploads for the server to consume
};

// The description of a stream; its class tells what the stream is.
class TInfosFlux : public TObjetSerialisable {
  KORVO_SERIALISABLE(TInfosFlux, TObjetSerialisable)
 public:
  explicit TInfosFlux(bool libererSurZero = false) : TObjetSerialisable(libererSurZero) {}
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

  // A label for journals and progress.
  std::string Libelle;
  // Not written with the description: set by the handler that produces a served base's stream to the last broadcast
  // its image holds (0: none yet), and on the client from the stream's announcement (none: not told).
  std::optional<uint64_t> DerniereDiffusion;
};

// The served base, asked with the fingerprints of the client's copy (empty: none) and a data selection.
class TInfosProductionFluxNetBase : public TInfosFlux {
  KORVO_SERIALISABLE(TInfosProductionFluxNetBase, TInfosFlux)
 public:
  using TInfosFlux::TInfosFlux;
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

  std::vector<uint8_t> Empreintes;
  std::vector<std::string> NomsExclus;
  int32_t ArgumentSelection = 0;
};

// A whole base a client sends; external files follow the base in the stream when the flag says so.
class TInfosExploitationFluxNetBase : public TInfosFlux {
  KORVO_SERIALISABLE(TInfosExploitationFluxNetBase, TInfosFlux)
 public:
  using TInfosFlux::TInfosFlux;
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

  std::vector<std::string> Textes;
  bool AvecFichiersExternes = false;
};

// The connected user's settings file for a client product (the print settings with the flag).
class TInfosFluxParametresUtilisateur : public TInfosFlux {
  KORVO_SERIALISABLE(TInfosFluxParametresUtilisateur, TInfosFlux)
 public:
  using TInfosFlux::TInfosFlux;
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

  uint8_t Produit = 0;
  bool Impression = false;
};

// An archive file named relative to the "ARCHIVAGE" or "ARCHIVESPECIALE" folder.
class TInfosProductionFluxBaseArchivee : public TInfosFlux {
  KORVO_SERIALISABLE(TInfosProductionFluxBaseArchivee, TInfosFlux)
 public:
  using TInfosFlux::TInfosFlux;
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

  bool Speciale = false;  // "ARCHIVESPECIALE" rather than "ARCHIVAGE"
  std::string CheminRelatif;
};

// An archive a client produced and sends to be kept in the same folders.
class TInfosFluxBaseArchiveProduit : public TInfosProductionFluxBaseArchivee {
  KORVO_SERIALISABLE(TInfosFluxBaseArchiveProduit, TInfosProductionFluxBaseArchivee)
 public:
  using TInfosProductionFluxBaseArchivee::TInfosProductionFluxBaseArchivee;
};

// A handler of streams. The manager asks its handlers in registration order; the first that accepts a description
// for a processing kind produces or consumes the stream.
class TGestionFlux : public TObjetInterfacable {
  KORVO_CLASSE(TGestionFlux, TObjetInterfacable)
 public:
  explicit TGestionFlux(bool libererAZero = true) : TObjetInterfacable(libererAZero) {}
  virtual bool Accepte(TInfosFlux* description, TypeTraitementFlux traitement) { return false; }
  // The stream to send to `connexion`; `brut` set when it must not be compressed (already compressed data).
  virtual void Produire(uint32_t connexion, TInfosFlux* description, std::vector<uint8_t>& flux, bool& brut) {}
  // A received stream (inflated unless it was sent raw), from its start. An exception ends the transfer.
  virtual void Consommer(uint32_t connexion, TInfosFlux* description, TStream& flux) {}
  // After a consumption that did not raise, or once a produced stream was delivered whole.
  virtual void Suivre(uint32_t connexion, TInfosFlux* description) {}
};

// The served base's stream: the minimal stream when the client's fingerprints fit the base's skeleton, else the full
// stream. The stream is one byte (1: full, 0: minimal), then the skeleton manager's answer.
class TGestionProductionFluxNetBase : public TGestionFlux {
  KORVO_CLASSE(TGestionProductionFluxNetBase, TGestionFlux)
 public:
  // `base` answers the served base (nil: none).
  explicit TGestionProductionFluxNetBase(std::function<TNetBase*()> base);
  bool Accepte(TInfosFlux* description, TypeTraitementFlux traitement) override;
  void Produire(uint32_t connexion, TInfosFlux* description, std::vector<uint8_t>& flux, bool& brut) override;

 private:
  std::function<TNetBase*()> FBase;
};

// The connected user's settings file; once delivered, the client's exclusive-mode lock is released.
class TGestionFluxParametresUtilisateur : public TGestionFlux {
  KORVO_CLASSE(TGestionFluxParametresUtilisateur, TGestionFlux)
 public:
  // `fichier` answers the path of the settings file of the user connected on `connexion` (empty: none).
  TGestionFluxParametresUtilisateur(
      std::function<std::string(uint32_t connexion, uint8_t produit, bool impression)> fichier,
      IManipulationEtatModeExclusif* modeExclusif);
  bool Accepte(TInfosFlux* description, TypeTraitementFlux traitement) override;
  void Produire(uint32_t connexion, TInfosFlux* description, std::vector<uint8_t>& flux, bool& brut) override;
  void Suivre(uint32_t connexion, TInfosFlux* description) override;

 private:
  std::function<std::string(uint32_t, uint8_t, bool)> FFichier;
  TRef<IManipulationEtatModeExclusif> FModeExclusif;
};

// Archive files: downloaded from, and uploaded into, the "ARCHIVAGE" or "ARCHIVESPECIALE" folder of the directory
// manager; relative names are confined to the folder.
class TGestionFluxBaseArchivee : public TGestionFlux {
  KORVO_CLASSE(TGestionFluxBaseArchivee, TGestionFlux)
 public:
  // `repertoire` answers the absolute folder of a key (empty: none).
  explicit TGestionFluxBaseArchivee(std::function<std::string(const std::string& cle)> repertoire);
  bool Accepte(TInfosFlux* description, TypeTraitementFlux traitement) override;
  void Produire(uint32_t connexion, TInfosFlux* description, std::vector<uint8_t>& flux, bool& brut) override;
  void Consommer(uint32_t connexion, TInfosFlux* description, TStream& flux) override;

 private:
  std::string Chemin(TInfosFlux* description);
  std::function<std::string(const std::string&)> FRepertoire;
};

// The external-file part that follows a received base: the files to delete, then the files to write, each by genre
// and path relative to the root of its genre. Form (TBinaryFormatterWithSize, UTF-8): the number of deletions (32-bit
// signed), each genre (32-bit unsigned) and path; the number of creations, each genre, path and content (32-bit
// size, then the bytes).
struct TypePartieFichiersExternes {
  struct TFichier {
    uint32_t Genre = 0;
    std::string CheminRelatif;
    std::vector<uint8_t> Contenu;  // creations only
  };
  std::vector<TFichier> Suppressions, Creations;
};
void EcrirePartieFichiersExternes(const TypePartieFichiersExternes& partie, TStream& cible);
// Reads the part; raises on malformed bytes, `lus` then holding the entries read before.
void LirePartieFichiersExternes(const uint8_t* octets, size_t taille, TypePartieFichiersExternes& lus);

// The stream of a whole base a client sends: the full stream of the base (its file name, then its image), then, when
// there is one, the external-file part as a sized block (the description's flag says whether there is).
void EcrireFluxBaseEnvoyee(std::string_view nomFichier, const std::vector<uint8_t>& image,
                           const TypePartieFichiersExternes* fichiersExternes, TStream& cible);

// A whole base a client sends (TInfosExploitationFluxNetBase, the stream of EcrireFluxBaseEnvoyee), read into the
// base at the current rank; once read, its external-file part goes to AppliquerFichiersExternes, whose failures are
// only journaled. A base that cannot be read, or is read with errors, disconnects its sender and the base is read
// again from its own files;
// the error goes on to the transfer, which then skips the follow-up. The follow-up marks the exclusive mode's changes
// as validated. Only a sender the `autorise` check admits (the composition root: the client holding the exclusive
// mode) may replace the base; any other is refused before anything is read.
class TGestionExploitationFluxNetBase : public TGestionFlux {
  KORVO_CLASSE(TGestionExploitationFluxNetBase, TGestionFlux)
 public:
  struct TDependances {
    std::function<TNetBase*()> Base;                        // the base at the current rank (nil: none)
    std::function<bool(uint32_t connexion)> Autorise;       // whether the sender may replace the base
    std::function<void(uint32_t connexion)> Deconnecter;    // disconnects the sender (by the administrator)
    IManipulationEtatModeExclusif* ModeExclusif = nullptr;  // may be nil
  };
  explicit TGestionExploitationFluxNetBase(TDependances dependances);
  bool Accepte(TInfosFlux* description, TypeTraitementFlux traitement) override;
  void Consommer(uint32_t connexion, TInfosFlux* description, TStream& flux) override;
  void Suivre(uint32_t connexion, TInfosFlux* description) override;

 protected:
  // The external-file part of a received base that was read (its bytes); nothing here.
  virtual void AppliquerFichiersExternes(TNetBase& base, const uint8_t* octets, size_t taille) {}
  TNetBase* Base() const { return FDependances.Base ? FDependances.Base() : nullptr; }

 private:
  TDependances FDependances;
  TRef<IManipulationEtatModeExclusif> FModeExclusif;
};

KORVO_RS(GestionFlux, EnvoiBaseRefuse, "La connexion %s ne peut pas remplacer la base (mode exclusif requis)");
KORVO_RS(GestionFlux, BaseRecueIllisible, "La base reçue n'est pas lisible");

void InitialiserGestionFlux();

}  // namespace korvo

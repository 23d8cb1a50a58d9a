// TFournisseurFichiersExternes: the external-file provider of a served planning base. A file's whole content is
// loaded once through the base's external-file service and kept (TInfosStream) while connections download it; each
// piece is copied from that copy. A content is dropped when the last connection using it has read its last byte,
// when its record changes size or checksum or is deleted, when its connections disconnect, or when a request on it
// fails. Requests with a negative position or size fail and cache nothing; a piece holds at most 1 MiB; cached
// contents stay below a total (256 MiB by default), beyond which the pieces are read from the file uncached. Main
// thread only (orders and events run in the main loop); it takes no lock.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "bases/I_Serveur.h"
#include "bases/ServiceFichierExterne.h"
#include "serveur/CustomFournisseurFichiersExternes.h"
#include "tables/Publisher.h"

namespace korvo {

class TBaseXiZK;
class TXiFichierExterne;

inline constexpr int64_t kTailleMaxMorceauFichierExterne = 1 << 20;
inline constexpr int64_t kTailleCacheFichiersExternesParDefaut = int64_t{256} << 20;

// One cached file: its whole content and the connections downloading it.
class TInfosStream : public TObjet {
  KORVO_CLASSE(TInfosStream, TObjet)
 public:
  // Loads the content of the record whose Ident is `ident` for the connection: CRFEX_ArticleInexistant when no
  // record has it, the code of a failed load (CRFEX_ErreurIndetermine for a failure that carries none).
  TypeCompteRenduActionFichierExterne Init(TXiFichierExterne& table, IServiceFichierExterne& fichiers, uint32_t ident,
                                           uint32_t identConnexion);
  // Appends the bytes [position, position + taille) that the content holds; `termine` when they reach its end.
  TypeCompteRenduActionFichierExterne GetStream(TStream& flux, bool& termine, int64_t taille, int64_t position);
  void AjouterConnexionSiNecessaire(uint32_t identConnexion) { FEnsIdentsConnexion.insert(identConnexion); }
  // The number of connections left.
  size_t SupprimerConnexion(uint32_t identConnexion);
  int64_t Taille() { return FStream.GetSize(); }

 private:
  TMemoryStream FStream;
  std::set<uint32_t> FEnsIdentsConnexion;
};

class TFournisseurFichiersExternes : public TCustomFournisseurFichiersExternes {
  KORVO_CLASSE(TFournisseurFichiersExternes, TCustomFournisseurFichiersExternes)
 public:
  // Subscribes to the server's connected-clients event (none without a server) and to the external-file table's
  // changes. The base owns it once it is registered (Enregistrer); the server and the service outlive it.
  TFournisseurFichiersExternes(IServeur* serveur, TBaseXiZK& base, TRef<IServiceFichierExterne> fichiers);
  ~TFournisseurFichiersExternes() override;
  // Puts the provider in the base's per-class dictionary under TCustomFournisseurFichiersExternes (owned there).
  static TFournisseurFichiersExternes* Enregistrer(std::unique_ptr<TFournisseurFichiersExternes> fournisseur);

  void GetStream(uint32_t identConnexion, uint32_t cle, TypeCompteRenduActionFichierExterne& compteRendu, TStream& flux,
                 int64_t taille, int64_t position) override;

  // The total of the cached contents above which pieces are read uncached.
  void SetTailleMaxCache(int64_t taille) { FTailleMaxCache = taille; }
  int64_t TailleCache() const;
  size_t NombreFichiersCaches() const { return FAssociationIdentStream.size(); }
  bool EstCache(uint32_t cle) const { return FAssociationIdentStream.contains(cle); }

 private:
  void SurChangementsClientsConnectes(const TEvenementChangementsClientsConnectes& evenement);
  void SurChangementTable(TPublisher*, const TypeCheminEvenement& parties, void* argument);
  TypeCallbackNotification RappelTable();
  void Oublier(uint32_t cle) { FAssociationIdentStream.erase(cle); }

  TBaseXiZK& FBaseXi;
  TXiFichierExterne* FTableFichierExterne;
  TRef<IServiceFichierExterne> FFichiers;
  std::map<uint32_t, std::unique_ptr<TInfosStream>> FAssociationIdentStream;
  TRef<IServeur> FServeur;
  int64_t FTailleMaxCache = kTailleCacheFichiersExternesParDefaut;
};

}  // namespace korvo

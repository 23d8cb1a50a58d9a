#include "serveur/FournisseurFichiersExternes.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "platform/ThreadPrincipal.h"
#include "serialisation/Resultat.h"

namespace korvo {

// ---- TInfosStream ----

TypeCompteRenduActionFichierExterne TInfosStream::Init(TXiFichierExterne& table, IServiceFichierExterne& fichiers,
                                                       uint32_t ident, uint32_t identConnexion) {
  const uint32_t numero = table.NumeroDIdent(ident);
  if (numero == 0) return CRFEX_ArticleInexistant;
  try {
    fichiers.GetStreamFichier(numero, FStream);
  } catch (const EResultat& e) {
    TRef<IResultat> resultat = const_cast<EResultat&>(e).GetResultat();
    TRef<IResultatFichierExterne> fichier = resultat ? Supports<IResultatFichierExterne>(resultat) : nullptr;
    return fichier ? fichier->GetCompteRendu() : CRFEX_ErreurIndetermine;
  } catch (const std::exception&) {
    return CRFEX_ErreurIndetermine;
  }
  FEnsIdentsConnexion = {identConnexion};
  return CRFEX_OK;
}

TypeCompteRenduActionFichierExterne TInfosStream::GetStream(TStream& flux, bool& termine, int64_t taille,
                                                            int64_t position) {
  try {
    const int64_t total = FStream.GetSize();
    const int64_t nombre = std::min(total - position, taille);
    if (nombre > 0) flux.WriteBuffer(FStream.Memory() + position, nombre);
    termine = position + std::max<int64_t>(nombre, 0) == total;
    return CRFEX_OK;
  } catch (const std::exception&) {
    return CRFEX_ErreurCopieFlux;
  }
}

size_t TInfosStream::SupprimerConnexion(uint32_t identConnexion) {
  FEnsIdentsConnexion.erase(identConnexion);
  return FEnsIdentsConnexion.size();
}

// ---- TFournisseurFichiersExternes ----

TFournisseurFichiersExternes::TFournisseurFichiersExternes(IServeur* serveur, TBaseXiZK& base,
                                                           TRef<IServiceFichierExterne> fichiers)
    : FBaseXi(base), FTableFichierExterne(base.XiFichierExterne), FFichiers(std::move(fichiers)), FServeur(serveur) {
  if (FServeur)
    InvocateurEvenement<TEvenementChangementsClientsConnectes>(FServeur->GetGestionnaireEvenements())
        ->Ajouter(TMethode<TGestionnaireEvenement<TEvenementChangementsClientsConnectes>>(
            this, &TFournisseurFichiersExternes::SurChangementsClientsConnectes));
  FBaseXi.Publisher().AbonnerTable(FTableFichierExterne, cNotifGenerique, 0, RappelTable());
}

TFournisseurFichiersExternes::~TFournisseurFichiersExternes() {
  FBaseXi.Publisher().DesabonnerTable(FTableFichierExterne, cNotifGenerique, 0, RappelTable());
  if (FServeur)
    InvocateurEvenement<TEvenementChangementsClientsConnectes>(FServeur->GetGestionnaireEvenements())
        ->Enlever(TMethode<TGestionnaireEvenement<TEvenementChangementsClientsConnectes>>(
            this, &TFournisseurFichiersExternes::SurChangementsClientsConnectes));
}

TFournisseurFichiersExternes* TFournisseurFichiersExternes::Enregistrer(
    std::unique_ptr<TFournisseurFichiersExternes> fournisseur) {
  TFournisseurFichiersExternes* f = fournisseur.release();
  f->FBaseXi.AjouterObjet(f, TCustomFournisseurFichiersExternes::ClasseStatique());
  return f;
}

TypeCallbackNotification TFournisseurFichiersExternes::RappelTable() {
  return TypeCallbackNotification(this, &TFournisseurFichiersExternes::SurChangementTable);
}

int64_t TFournisseurFichiersExternes::TailleCache() const {
  int64_t total = 0;
  for (const auto& [cle, infos] : FAssociationIdentStream) total += infos->Taille();
  return total;
}

void TFournisseurFichiersExternes::GetStream(uint32_t identConnexion, uint32_t cle,
                                             TypeCompteRenduActionFichierExterne& compteRendu, TStream& flux,
                                             int64_t taille, int64_t position) {
  plateforme::VerifierThreadPrincipal("TFournisseurFichiersExternes::GetStream");
  compteRendu = CRFEX_OK;
  if (position < 0 || taille < 0) {
    compteRendu = CRFEX_ErreurIndetermine;
    return;
  }
  taille = std::min(taille, kTailleMaxMorceauFichierExterne);
  try {
    auto it = FAssociationIdentStream.find(cle);
    if (it != FAssociationIdentStream.end()) {
      it->second->AjouterConnexionSiNecessaire(identConnexion);
    } else {
      auto infos = std::make_unique<TInfosStream>();
      const TypeCompteRenduActionFichierExterne code =
          infos->Init(*FTableFichierExterne, *FFichiers, cle, identConnexion);
      if (code != CRFEX_OK) {
        compteRendu = code;
        const uint32_t numero = FTableFichierExterne->NumeroDIdent(cle);
        if (code == CRFEX_FichierInexistant && numero != 0) FFichiers->GestionFichierPhysiqueAbsent(numero);
        return;
      }
      if (TailleCache() + infos->Taille() > FTailleMaxCache) {
        // Over the cache's total: this piece is served from a copy that is not kept.
        bool termine = false;
        compteRendu = infos->GetStream(flux, termine, taille, position);
        return;
      }
      it = FAssociationIdentStream.emplace(cle, std::move(infos)).first;
    }
    bool termine = false;
    compteRendu = it->second->GetStream(flux, termine, taille, position);
    if (compteRendu == CRFEX_OK && termine && it->second->SupprimerConnexion(identConnexion) == 0)
      FAssociationIdentStream.erase(it);
  } catch (const std::exception& e) {
    JournaliserEchec("Serveur", "Téléchargement d'un fichier externe", e.what());
    compteRendu = CRFEX_ErreurIndetermine;
  }
  if (compteRendu != CRFEX_OK) Oublier(cle);
}

void TFournisseurFichiersExternes::SurChangementsClientsConnectes(
    const TEvenementChangementsClientsConnectes& evenement) {
  if (evenement.AChangement != GCCC_Suppression) return;
  for (auto it = FAssociationIdentStream.begin(); it != FAssociationIdentStream.end();) {
    size_t reste = 1;
    for (const TypeInfosConnexion& infos : evenement.AInfosConnexions)
      reste = it->second->SupprimerConnexion(infos.IdentConnexion);
    it = reste == 0 ? FAssociationIdentStream.erase(it) : std::next(it);
  }
}

void TFournisseurFichiersExternes::SurChangementTable(TPublisher*, const TypeCheminEvenement& parties, void* argument) {
  TypeOperation operation;
  uint32_t numero;
  TPublisherStd::OpEtArticle(parties, operation, numero);
  if (numero == 0 || (operation != cNotifAvantModification && operation != cNotifAvantSuppression)) return;
  const TypeFichierExterne* stocke = FTableFichierExterne->Contenu(numero);
  if (!stocke) {
    // A record that cannot be read: its content, or every content when its identifier is unknown too.
    if (const uint32_t cle = FTableFichierExterne->IdentDeNumero(numero))
      Oublier(cle);
    else
      FAssociationIdentStream.clear();
    return;
  }
  const uint32_t cle = stocke->Ident;
  if (operation == cNotifAvantSuppression || !argument) {
    Oublier(cle);
    return;
  }
  const auto& nouveau = *static_cast<const TypeFichierExterne*>(argument);
  const bool change = nouveau.Taille != stocke->Taille || nouveau.Checksum != stocke->Checksum;
  if (change && nouveau.Taille > 0 && !nouveau.Checksum.empty()) Oublier(cle);
}

}  // namespace korvo

// A stored planning base in a temporary folder with its external-file service (counting the contents it reads) and
// the external-file provider registered in it, as a served base holds them.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DossierTemporaire.h"
#include "Librairies/ReseauKorvo/KvServeurDonnees.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/stockage/NetBaseZK.h"
#include "serveur/FournisseurFichiersExternes.h"

namespace korvo::tests {

// The base's external-file service, counting the contents read from disk and the missing files reported.
class TFichiersComptes : public TObjetInterfacable, public virtual IServiceFichierExterne {
  KORVO_CLASSE(TFichiersComptes, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceFichierExterne)
 public:
  explicit TFichiersComptes(TRef<IServiceFichierExterne> reel) : TObjetInterfacable(true), Reel(std::move(reel)) {}
  void CreerFichier(std::string_view nom, uint32_t genre, TStream& flux, uint32_t& numero) override {
    Reel->CreerFichier(nom, genre, flux, numero);
  }
  void ModifierNomFichier(uint32_t numero, std::string_view nom) override { Reel->ModifierNomFichier(numero, nom); }
  void ModifierFichier(uint32_t numero, TStream& flux, bool physique) override {
    Reel->ModifierFichier(numero, flux, physique);
  }
  bool ModifierEnregistrement(uint32_t numero, TStream& flux) override {
    return Reel->ModifierEnregistrement(numero, flux);
  }
  void SupprimerFichier(uint32_t numero, bool absent) override { Reel->SupprimerFichier(numero, absent); }
  void SupprimerArticle(uint32_t numero) override { Reel->SupprimerArticle(numero); }
  void GetStreamFichier(uint32_t numero, TMemoryStream& flux) override {
    ++Lectures;
    Reel->GetStreamFichier(numero, flux);
  }
  void GestionFichierPhysiqueAbsent(uint32_t numero) override { Absents.push_back(numero); }

  TRef<IServiceFichierExterne> Reel;
  int Lectures = 0;
  std::vector<uint32_t> Absents;
};

struct TFichiersEssai {
  DossierTemporaire Dossier;
  // Before the base: the provider the base owns leaves the server's event when the base goes.
  TProprio<TKvServeurDonnees> Serveur{Creer<TKvServeurDonnees>()};
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
  TProprio<TNetBaseZK> Net{CreerProprio<TNetBaseZK>(Xi.get())};
  TRef<TFichiersComptes> Fichiers;
  TFournisseurFichiersExternes* Fournisseur = nullptr;

  // `serveur`: the server whose disconnections the provider follows (nil: this fixture's own).
  explicit TFichiersEssai(IServeur* serveur = nullptr) {
    EXPECT_FALSE(Net->Creer((Dossier.Chemin() / "Lycee.zek").string()));
    Xi->XiFichierExterne->SetInstanciateurConfiguration(
        Creer<TInstanciateurConfigurationFichierExterneZK>(Xi.get()).release());
    Xi->XiFichierExterne->SetNomBase((Dossier.Chemin() / "Lycee.zek").string());
    Fichiers = TRef<TFichiersComptes>(CreerRef<TFichiersComptes>(TRef<IServiceFichierExterne>(
        CreerRef<TServiceFichierExterneServeur>(Creer<TRegistreFichiersExternesXi>(Xi->XiFichierExterne).release()))));
    Fournisseur = TFournisseurFichiersExternes::Enregistrer(std::make_unique<TFournisseurFichiersExternes>(
        serveur ? serveur : Serveur.get(), *Xi, TRef<IServiceFichierExterne>(Fichiers.get())));
  }
  // A file of that content; its record's Ident.
  uint32_t Ajouter(const std::string& nom, const std::string& contenu) {
    TMemoryStream flux;
    flux.WriteBuffer(contenu.data(), static_cast<int64_t>(contenu.size()));
    uint32_t numero = 0;
    TRef<ITransactionBase> t = Xi->CreerTransaction(false);
    Fichiers->CreerFichier(nom, GFE_DocumentJoint, flux, numero);
    t->Commit();
    Numeros[Xi->XiFichierExterne->Contenu(numero)->Ident] = numero;
    return Xi->XiFichierExterne->Contenu(numero)->Ident;
  }
  // A piece as a text, and its report code.
  std::string Morceau(uint32_t connexion, uint32_t cle, int64_t taille, int64_t position,
                      TypeCompteRenduActionFichierExterne& code) {
    TMemoryStream flux;
    Fournisseur->GetStream(connexion, cle, code, flux, taille, position);
    return std::string(reinterpret_cast<const char*>(flux.Memory()), static_cast<size_t>(flux.GetSize()));
  }
  std::string Morceau(uint32_t connexion, uint32_t cle, int64_t taille, int64_t position) {
    TypeCompteRenduActionFichierExterne code = CRFEX_ErreurIndetermine;
    std::string texte = Morceau(connexion, cle, taille, position, code);
    EXPECT_EQ(code, CRFEX_OK);
    return texte;
  }
  // The record number of each Ident.
  std::map<uint32_t, uint32_t> Numeros;
};

// A planning base file whose external-file table names the paths (genre 2); its image.
inline std::vector<uint8_t> BaseAvecFichiers(const std::string& chemin, const std::vector<std::string>& relatifs) {
  std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Fichier", TRef<IGestionUtilisateurConnecte>());
  for (const std::string& relatif : relatifs) {
    TypeFichierExterne f;
    f.Genre = GFE_LettreType;
    f.CheminRelatif = relatif;
    xi->XiFichierExterne->Creer(f);
  }
  TNetBaseZK net(xi.get());
  EXPECT_FALSE(net.Creer(chemin));
  net.FermerBase(false);
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

}  // namespace korvo::tests

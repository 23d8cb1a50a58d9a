// The bases of the planning base's table exporters and importers on the import/export engine: bound to the
// planning base in use, automatic or interactive, reporting in the product's sentences; and the names of teacher
// statutes.
// Threads: main thread only (the planning base in use, its transactions and the connected user's context).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/ImportExport/ImportAvecRapport.h"
#include "CommunProduits/ImportExport/ImportExport.h"

namespace korvo {

class TBaseXiZK;
class TChampImportFamille;

// The product's report sentences, in their lookup order.
const std::vector<TypeMessageRapportImport>& MessagesRapportImportZK();
// Whether an entity key counts lines left undone (a refused national number, an ignored guardian, ...): such
// counts stay when a refused line's changes are undone.
bool EstEntiteRapportIgnoree(const std::string& AEntite);

class TExportZK : public TExport {
  KORVO_CLASSE(TExportZK, TExport)
 public:
  TBaseXiZK* XiBase() const { return FXiBase; }
  bool SurExportAutomatique() const { return FSurExportAutomatique; }
  // Set by the catalogue after the fields were declared, for an automatic run.
  void SetSurExportAutomatique(bool AValeur) { FSurExportAutomatique = AValeur; }

  // Binds the planning base in use and clears the automatic flag; a table calls it first.
  void DeclarerChamps() override;
  // The reference names of the fields shown under a display name.
  virtual std::vector<std::string> GetNomRefChampsParNomColonneAffichage(const std::string& ANomAffichage) = 0;

 protected:
  // The line counters of an export whose element may take one line per family (AParFamille, ANombreFamilles
  // lines): the next family line of the same element (answers true) or the next element, the first call at its
  // first line.
  static bool AvancerLigneParFamille(int32_t& ALigne, int32_t& ASousLigne, bool AParFamille, int32_t ANombreFamilles);
  // A line's NUMERO: "n", or "n.001", "n.002"... with its sub-line.
  static std::string NumeroLigne(int32_t ALigne, int32_t ASousLigne, bool AAvecSousLigne);

  TBaseXiZK* FXiBase = nullptr;  // not owned
  bool FSurExportAutomatique = false;
};

class TImportZK : public TImportAvecRapport {
  KORVO_CLASSE(TImportZK, TImportAvecRapport)
 public:
  TBaseXiZK* XiBase() const { return FXiBase; }
  bool SurImportAutomatique() const { return FSurImportAutomatique; }
  void SetSurImportAutomatique(bool AValeur) { FSurImportAutomatique = AValeur; }

  // Binds the planning base in use and clears the automatic flag; a table calls it first.
  void DeclarerChamps() override;
  // The engine's reset, then the product's sentences.
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;
  // Whether the user of the order being run administers the served data server; the server's own work (no user)
  // does.
  bool EstAdministrateur() const;

  // The table's ValiderLigne in a transaction nested in the base's current one: committed when the line is
  // accepted; rolled back, with the line's creation and modification counts, when it is refused or raises (an
  // Exception refuses the line; anything else passes on after the rollback).
  bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) final;

 protected:
  // A table's check and transfer of one line; false refuses it.
  virtual bool ValiderLigne(int32_t /*ANumeroLigne*/, TCorrespondanceImport& /*ACorresp*/,
                            const TypeHandlerImportExport& /*AHandlerErreur*/) {
    return true;
  }
  // The families and sub-families that field created, counted under "Famille" and "SousFamille".
  void CompterCreationsFamilles(const TChampImportFamille& AFamille);

  TBaseXiZK* FXiBase = nullptr;  // not owned
  bool FSurImportAutomatique = false;
};

// Whether the user of the order being run administers the served data server; the server's own work (no user)
// does.
bool EstAdministrateurServeurEnCours();

// The Nom of that teacher statute of the planning base in use, empty when none; no cursor moves.
std::string LibelleStatutProfesseur(uint32_t ANumero);
// The Nom of the statute table's current article, empty when none.
std::string LibelleStatutProfesseurCourant();

// Declaration helpers of the table classes.
namespace champs {

// A field of that kind built from the arguments and added to the exporter; the exporter owns it.
template <class T, class... A>
T* Declarer(TExport& AExport, A&&... AArguments) {
  auto champ = std::make_unique<T>(std::forward<A>(AArguments)...);
  T* resultat = champ.get();
  AExport.AjouterChamp(std::move(champ));
  return resultat;
}

// The sub-fields of a composite, in order.
template <class... T>
std::vector<std::unique_ptr<TChampImportExport>> Liste(std::unique_ptr<T>... AChamps) {
  std::vector<std::unique_ptr<TChampImportExport>> liste;
  (liste.push_back(std::move(AChamps)), ...);
  return liste;
}

// A field of that kind built from the arguments, its address kept in `APointeur`.
template <class T, class... A>
std::unique_ptr<T> Champ(T*& APointeur, A&&... AArguments) {
  auto champ = std::make_unique<T>(std::forward<A>(AArguments)...);
  APointeur = champ.get();
  return champ;
}

}  // namespace champs

}  // namespace korvo

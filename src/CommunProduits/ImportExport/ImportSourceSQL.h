// TSourceImportSQL: the import source over the result of an SQL query through ODBC (unixODBC): the connection string
// and the administrator's query are run as given, as one statement, on a connection opened read-only, inside a
// transaction that is always rolled back, with login and query time-outs; the result's columns are the columns on
// offer. EErreurRechercheSQL carries the failures to connect and to query, framed with the driver's text.
// Threads: main thread only, like the rest of the engine; one source holds one connection.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ImportSourceAvecSelection.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(ImportSourceSQL, ErrConnexionDB, "Erreur durant la connexion à la base de données.");
KORVO_RS(ImportSourceSQL, ErrRequeteSQL, "Erreur renvoyée par la requète SQL.");
KORVO_RS(ImportSourceSQL, RequeteSansResultat,
         "La requête ne renvoie aucune ligne de résultat : seule une requête de lecture (SELECT) est admise.");
KORVO_RS(ImportSourceSQL, ColonneAbsente, "La colonne \"%s\" est absente du résultat de la requête.");
KORVO_RS(ImportSourceSQL, PiloteIndisponible, "Le gestionnaire de pilotes ODBC ne répond pas.");

class EErreurRechercheSQL : public EExceptionImportExport {
  KORVO_CLASSE(EErreurRechercheSQL, EExceptionImportExport)
 public:
  EErreurRechercheSQL() = default;
  // The message, CR LF, "~~~~~~", CR LF, the cause, CR LF, "~~~~~~".
  EErreurRechercheSQL(const TChaineRessource& AMessage, const std::string& ACause);
};

// The time-out of logins and queries, in seconds (a setting of the data server, 30 by default; 0 or less: 30).
int32_t DelaiRequetesSQL();
void SetDelaiRequetesSQL(int32_t ASecondes);

class TSourceImportSQL : public TSourceImportAvecSelection {
  KORVO_CLASSE(TSourceImportSQL, TSourceImportAvecSelection)
 public:
  // Connects at once: a bad connection string raises EErreurRechercheSQL. AOptionsFormat is not owned (null: the
  // source's own).
  TSourceImportSQL(std::string AConnectionString, std::string ARequeteSQL, TOptionsFormatImportExport* AOptionsFormat);
  ~TSourceImportSQL() override;
  TSourceImportSQL(const TSourceImportSQL&) = delete;
  TSourceImportSQL& operator=(const TSourceImportSQL&) = delete;

  const std::string& RequeteSQL() const { return FRequeteSQL; }
  void SetRequeteSQL(std::string ARequete) { FRequeteSQL = std::move(ARequete); }
  // How many rows may be read; -1 means all (0 after creation).
  void SetNombreLignes(int32_t AValeur) { FNombreLignes = AValeur; }

  // A new connection replaces the previous one.
  void Connexion();
  // Runs the query afresh (the previous result closed first).
  void EffectuerRequete();
  void FermerRequete();
  // Runs the query and offers its columns, every one chosen, in the result's order.
  void InitialiserListeChamps();

  void InitialiserSource() override;
  bool ProchainTupleImport() override;
  // A column of the correspondence that the result lacks raises Exception (not an import/export error).
  void ImporterTuple(TCorrespondanceImport& ACorresp) override;
  TOptionsFormatImportExport& GetOptionsFormat() override { return FOptions ? *FOptions : FOptionsFormat; }
  // The current row's values of the chosen columns, in order.
  std::vector<std::string> GetEntreeCourante() const override;
  int32_t GetNumeroEntreeCourante() const override { return FCompteur; }

 private:
  struct TOdbc;
  // Reads the current row's values into FValeurs.
  void LireLigne();
  // The position of the named column in the result, -1 when absent.
  int32_t ColonneResultat(const std::string& ANom) const;

  std::string FConnectionString;
  std::string FRequeteSQL;
  TOptionsFormatImportExport* FOptions;
  std::unique_ptr<TOdbc> FOdbc;
  bool FDonneesEnCours = false;
  int32_t FNombreLignes = 0;
  int32_t FCompteur = 0;
  // The current row, one value per result column (NULL read as empty).
  std::vector<std::string> FValeurs;
  struct TColonne {
    std::string Nom;
    TCorrespondanceImport::TRepere Repere;
    int32_t Position = -1;
  };
  std::vector<TColonne> FColonnes;
};

}  // namespace korvo

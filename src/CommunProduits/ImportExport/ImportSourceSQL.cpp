#include "CommunProduits/ImportExport/ImportSourceSQL.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>

#include "CommunProduits/ImportExport/ChaineConnexionSQL.h"
#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {

std::atomic<int32_t> GDelaiRequetesSQL{30};

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "unixODBC's SQLWCHAR is UTF-16");

std::u16string Large(std::string_view ATexte) { return VersUtf16(ATexte); }
SQLWCHAR* W(std::u16string& ATexte) { return reinterpret_cast<SQLWCHAR*>(ATexte.data()); }
std::string Etroit(const SQLWCHAR* ATexte, size_t ALongueur) {
  return VersUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(ATexte), ALongueur));
}

// Every occurrence of ACherche replaced.
std::string RemplacerTout(std::string ATexte, const std::string& ACherche, const std::string& APar) {
  for (size_t p = ATexte.find(ACherche); p != std::string::npos; p = ATexte.find(ACherche, p + APar.size()))
    ATexte.replace(p, ACherche.size(), APar);
  return ATexte;
}

bool Reussi(SQLRETURN ACode) { return ACode == SQL_SUCCESS || ACode == SQL_SUCCESS_WITH_INFO; }

// The diagnostic records of a handle, one per line: "[state] text".
std::string Diagnostics(SQLSMALLINT AType, SQLHANDLE AHandle) {
  std::string texte;
  if (!AHandle) return texte;
  for (SQLSMALLINT i = 1; i <= 20; ++i) {
    SQLWCHAR etat[6] = {};
    SQLINTEGER natif = 0;
    SQLWCHAR message[1024];
    SQLSMALLINT longueur = 0;
    const SQLRETURN r = SQLGetDiagRecW(AType, AHandle, i, etat, &natif, message,
                                       static_cast<SQLSMALLINT>(std::size(message)), &longueur);
    if (!Reussi(r)) break;
    if (!texte.empty()) texte += "\r\n";
    const size_t n = std::min<size_t>(static_cast<size_t>(std::max<SQLSMALLINT>(longueur, 0)), std::size(message) - 1);
    texte += "[" + Etroit(etat, 5) + "] " + Etroit(message, n);
  }
  return texte;
}

// The text of a cell of the kinds whose text the fields would not read as the user's: dates in the regional short
// format, decimals with the field settings' separator.
enum class TypeLecture : uint8_t { Texte, Decimal, Date, DateHeure };

TypeLecture LectureDe(SQLSMALLINT AType) {
  switch (AType) {
    case SQL_DECIMAL:
    case SQL_NUMERIC:
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
      return TypeLecture::Decimal;
    case SQL_TYPE_DATE:
    case SQL_DATE:
      return TypeLecture::Date;
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP:
      return TypeLecture::DateHeure;
    default:
      return TypeLecture::Texte;
  }
}

}  // namespace

int32_t DelaiRequetesSQL() {
  const int32_t d = GDelaiRequetesSQL.load();
  return d > 0 ? d : 30;
}
void SetDelaiRequetesSQL(int32_t ASecondes) { GDelaiRequetesSQL.store(ASecondes); }

EErreurRechercheSQL::EErreurRechercheSQL(const TChaineRessource& AMessage, const std::string& ACause)
    : EExceptionImportExport(LireChaine(AMessage) + "\r\n~~~~~~\r\n" + ACause + "\r\n~~~~~~") {}

struct TSourceImportSQL::TOdbc {
  SQLHENV Env = SQL_NULL_HENV;
  SQLHDBC Dbc = SQL_NULL_HDBC;
  SQLHSTMT Stmt = SQL_NULL_HSTMT;
  bool Connecte = false;
  // The current result: its columns, whether a row was fetched.
  std::vector<std::string> Noms;
  std::vector<TypeLecture> Lectures;
  bool Lu = false;
  SQLLEN NombreLignes = 0;
  std::u16string Tampon = std::u16string(4096, u'\0');

  ~TOdbc() {
    FermerRequete();
    if (Dbc) {
      if (Connecte) {
        SQLEndTran(SQL_HANDLE_DBC, Dbc, SQL_ROLLBACK);
        SQLDisconnect(Dbc);
      }
      SQLFreeHandle(SQL_HANDLE_DBC, Dbc);
    }
    if (Env) SQLFreeHandle(SQL_HANDLE_ENV, Env);
  }
  void FermerRequete() {
    if (Stmt) {
      SQLCloseCursor(Stmt);
      SQLFreeHandle(SQL_HANDLE_STMT, Stmt);
      Stmt = SQL_NULL_HSTMT;
    }
    // Whatever the statement did is undone.
    if (Connecte) SQLEndTran(SQL_HANDLE_DBC, Dbc, SQL_ROLLBACK);
    Noms.clear();
    Lectures.clear();
    Lu = false;
    NombreLignes = 0;
  }
};

TSourceImportSQL::TSourceImportSQL(std::string AConnectionString, std::string ARequeteSQL,
                                   TOptionsFormatImportExport* AOptionsFormat)
    : FConnectionString(std::move(AConnectionString)), FRequeteSQL(std::move(ARequeteSQL)), FOptions(AOptionsFormat) {
  Connexion();
}

TSourceImportSQL::~TSourceImportSQL() = default;

void TSourceImportSQL::Connexion() {
  FOdbc.reset();
  FValeurs.clear();
  FColonnes.clear();
  if (TChaineConnexionSQL::EstChaineOleDb(FConnectionString))
    throw EErreurRechercheSQL(ImportSourceSQL_RS_ErrConnexionDB, LireChaine(ChaineConnexionSQL_RS_ChaineOleDb));
  auto odbc = std::make_unique<TOdbc>();
  const std::string motDePasse = TChaineConnexionSQL::MotDePasse(FConnectionString);
  // The driver's text never shows the password.
  auto echec = [&](SQLSMALLINT AType, SQLHANDLE AHandle) {
    std::string texte = Diagnostics(AType, AHandle);
    if (texte.empty()) texte = LireChaine(ImportSourceSQL_RS_PiloteIndisponible);
    if (motDePasse.size() >= 3) texte = RemplacerTout(texte, motDePasse, "***");
    return EErreurRechercheSQL(ImportSourceSQL_RS_ErrConnexionDB, texte);
  };
  if (!Reussi(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &odbc->Env))) throw echec(0, nullptr);
  SQLSetEnvAttr(odbc->Env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  if (!Reussi(SQLAllocHandle(SQL_HANDLE_DBC, odbc->Env, &odbc->Dbc))) throw echec(SQL_HANDLE_ENV, odbc->Env);
  const auto delai = static_cast<SQLULEN>(DelaiRequetesSQL());
  SQLSetConnectAttrW(odbc->Dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(delai), 0);
  SQLSetConnectAttrW(odbc->Dbc, SQL_ATTR_CONNECTION_TIMEOUT, reinterpret_cast<SQLPOINTER>(delai), 0);
  SQLSetConnectAttrW(odbc->Dbc, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);
  SQLSetConnectAttrW(odbc->Dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
  std::u16string chaine = Large(TChaineConnexionSQL::Desceller(FConnectionString));
  const SQLRETURN r = SQLDriverConnectW(odbc->Dbc, nullptr, W(chaine), static_cast<SQLSMALLINT>(chaine.size()), nullptr,
                                        0, nullptr, SQL_DRIVER_NOPROMPT);
  if (!Reussi(r)) throw echec(SQL_HANDLE_DBC, odbc->Dbc);
  odbc->Connecte = true;
  // Some drivers take the access mode only once connected; the rollback after every query is the backstop.
  SQLSetConnectAttrW(odbc->Dbc, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);
  SQLSetConnectAttrW(odbc->Dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
  // The access mode is only a hint that drivers may ignore: a PostgreSQL server is told itself, by fixed statements.
  SQLWCHAR nom[64] = {};
  SQLSMALLINT longueur = 0;
  if (Reussi(SQLGetInfoW(odbc->Dbc, SQL_DBMS_NAME, nom, sizeof(nom), &longueur)) &&
      Etroit(nom, static_cast<size_t>(std::clamp<SQLSMALLINT>(longueur / 2, 0, 63))) == "PostgreSQL") {
    // And the server ends a query that outlasts the time-out, whatever the driver does with it.
    for (std::u16string reglage : {std::u16string(u"SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"),
                                   u"SET statement_timeout = " + Large(std::to_string(delai * 1000))}) {
      SQLHSTMT stmt = SQL_NULL_HSTMT;
      if (!Reussi(SQLAllocHandle(SQL_HANDLE_STMT, odbc->Dbc, &stmt))) throw echec(SQL_HANDLE_DBC, odbc->Dbc);
      const SQLRETURN s = SQLExecDirectW(stmt, W(reglage), SQL_NTS);
      if (!Reussi(s)) {
        EErreurRechercheSQL erreur = echec(SQL_HANDLE_STMT, stmt);
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        throw erreur;
      }
      SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    }
    SQLEndTran(SQL_HANDLE_DBC, odbc->Dbc, SQL_COMMIT);
  }
  FOdbc = std::move(odbc);
}

void TSourceImportSQL::FermerRequete() {
  if (FOdbc) FOdbc->FermerRequete();
  FDonneesEnCours = false;
}

void TSourceImportSQL::EffectuerRequete() {
  FermerRequete();
  FValeurs.clear();
  for (TColonne& colonne : FColonnes) colonne.Position = -1;
  if (!FOdbc) Connexion();
  TOdbc& odbc = *FOdbc;
  auto echec = [&](const std::string& ACause) {
    odbc.FermerRequete();
    return EErreurRechercheSQL(ImportSourceSQL_RS_ErrRequeteSQL, ACause);
  };
  if (!Reussi(SQLAllocHandle(SQL_HANDLE_STMT, odbc.Dbc, &odbc.Stmt))) {
    odbc.Stmt = SQL_NULL_HSTMT;
    throw echec(Diagnostics(SQL_HANDLE_DBC, odbc.Dbc));
  }
  SQLSetStmtAttrW(odbc.Stmt, SQL_ATTR_QUERY_TIMEOUT,
                  reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(DelaiRequetesSQL())), 0);
  std::u16string requete = Large(FRequeteSQL);
  const SQLRETURN r = SQLExecDirectW(odbc.Stmt, W(requete), static_cast<SQLINTEGER>(requete.size()));
  if (!Reussi(r) && r != SQL_NO_DATA) throw echec(Diagnostics(SQL_HANDLE_STMT, odbc.Stmt));
  SQLSMALLINT nbColonnes = 0;
  if (!Reussi(SQLNumResultCols(odbc.Stmt, &nbColonnes))) throw echec(Diagnostics(SQL_HANDLE_STMT, odbc.Stmt));
  if (nbColonnes <= 0) throw echec(LireChaine(ImportSourceSQL_RS_RequeteSansResultat));
  for (SQLSMALLINT i = 1; i <= nbColonnes; ++i) {
    SQLWCHAR nom[256] = {};
    SQLSMALLINT longueur = 0, type = 0, decimales = 0, nullable = 0;
    SQLULEN taille = 0;
    if (!Reussi(SQLDescribeColW(odbc.Stmt, static_cast<SQLUSMALLINT>(i), nom, static_cast<SQLSMALLINT>(std::size(nom)),
                                &longueur, &type, &taille, &decimales, &nullable)))
      throw echec(Diagnostics(SQL_HANDLE_STMT, odbc.Stmt));
    odbc.Noms.push_back(Etroit(nom, static_cast<size_t>(std::clamp<SQLSMALLINT>(longueur, 0, 255))));
    odbc.Lectures.push_back(LectureDe(type));
  }
  if (!Reussi(SQLRowCount(odbc.Stmt, &odbc.NombreLignes))) odbc.NombreLignes = 0;
}

void TSourceImportSQL::InitialiserListeChamps() {
  ViderSelection();
  EffectuerRequete();
  for (const std::string& nom : FOdbc->Noms) {
    FChampSource.push_back(nom);
    AjouterChampOffert(std::string(), nom);
  }
}

void TSourceImportSQL::InitialiserSource() {
  // A result already read is run again: the rows come from the first one at every run.
  if (!FOdbc || !FOdbc->Stmt || FOdbc->Lu) EffectuerRequete();
  FDonneesEnCours = false;
  FCompteur = 0;
  if (FProgression)
    FProgression->SetValeurMax(static_cast<uint32_t>(std::clamp<SQLLEN>(FOdbc->NombreLignes, 0, UINT32_MAX)));
}

bool TSourceImportSQL::ProchainTupleImport() {
  if (!FOdbc || !FOdbc->Stmt) return false;
  if (!FDonneesEnCours) {
    FDonneesEnCours = true;
    FCompteur = 1;
  } else {
    ++FCompteur;
  }
  if (FNombreLignes != -1 && FNombreLignes < FCompteur) return false;
  FOdbc->Lu = true;
  const SQLRETURN r = SQLFetch(FOdbc->Stmt);
  if (r == SQL_NO_DATA) return false;
  if (!Reussi(r))
    throw EErreurRechercheSQL(ImportSourceSQL_RS_ErrRequeteSQL, Diagnostics(SQL_HANDLE_STMT, FOdbc->Stmt));
  LireLigne();
  return true;
}

void TSourceImportSQL::LireLigne() {
  TOdbc& odbc = *FOdbc;
  const size_t n = odbc.Noms.size();
  FValeurs.resize(n);
  for (size_t i = 0; i < n; ++i) {
    std::string& valeur = FValeurs[i];
    valeur.clear();
    const auto colonne = static_cast<SQLUSMALLINT>(i + 1);
    SQLLEN indicateur = 0;
    if (odbc.Lectures[i] == TypeLecture::Date || odbc.Lectures[i] == TypeLecture::DateHeure) {
      SQL_TIMESTAMP_STRUCT t{};
      const SQLRETURN r = SQLGetData(odbc.Stmt, colonne, SQL_C_TYPE_TIMESTAMP, &t, sizeof(t), &indicateur);
      if (!Reussi(r))
        throw EErreurRechercheSQL(ImportSourceSQL_RS_ErrRequeteSQL, Diagnostics(SQL_HANDLE_STMT, odbc.Stmt));
      if (indicateur == SQL_NULL_DATA) continue;
      TDateTime date;
      if (!EssayerEncoderDate(t.year, t.month, t.day, date)) continue;
      valeur = DateEnTexte(date);
      if (odbc.Lectures[i] == TypeLecture::DateHeure && (t.hour || t.minute || t.second)) {
        char heure[16];
        std::snprintf(heure, sizeof(heure), " %02u:%02u:%02u", t.hour % 100u, t.minute % 100u, t.second % 100u);
        valeur += heure;
      }
      continue;
    }
    // Text, in pieces when longer than the buffer.
    std::u16string& tampon = odbc.Tampon;
    std::u16string texte;
    for (;;) {
      const auto octets = static_cast<SQLLEN>(tampon.size() * sizeof(char16_t));
      const SQLRETURN r = SQLGetData(odbc.Stmt, colonne, SQL_C_WCHAR, tampon.data(), octets, &indicateur);
      if (r == SQL_NO_DATA) break;
      if (!Reussi(r))
        throw EErreurRechercheSQL(ImportSourceSQL_RS_ErrRequeteSQL, Diagnostics(SQL_HANDLE_STMT, odbc.Stmt));
      if (indicateur == SQL_NULL_DATA) break;
      const size_t place = tampon.size() - 1;
      const size_t lus = indicateur == SQL_NO_TOTAL || static_cast<size_t>(indicateur) / sizeof(char16_t) > place
                             ? place
                             : static_cast<size_t>(indicateur) / sizeof(char16_t);
      texte.append(tampon.data(), lus);
      if (r == SQL_SUCCESS) break;
    }
    valeur = VersUtf8(texte);
    if (odbc.Lectures[i] == TypeLecture::Decimal) {
      const std::string& separateur = ParametresFormatChamps().SeparateurDecimal;
      if (separateur != ".") {
        const size_t point = valeur.find('.');
        if (point != std::string::npos) valeur.replace(point, 1, separateur);
      }
    }
  }
}

int32_t TSourceImportSQL::ColonneResultat(const std::string& ANom) const {
  if (!FOdbc) return -1;
  for (size_t i = 0; i < FOdbc->Noms.size(); ++i)
    if (FOdbc->Noms[i] == ANom) return static_cast<int32_t>(i);
  return -1;
}

void TSourceImportSQL::ImporterTuple(TCorrespondanceImport& ACorresp) {
  const int32_t n = ACorresp.NbChampsSources();
  const TypeFormatImportExport format = GetOptionsFormat().TypeFormat;
  if (FColonnes.size() != static_cast<size_t>(n)) FColonnes.assign(static_cast<size_t>(n), {});
  for (int32_t i = 0; i < n; ++i) {
    TColonne& colonne = FColonnes[static_cast<size_t>(i)];
    if (colonne.Position < 0 || colonne.Nom != ACorresp.GetChampSource(i)) {
      colonne.Nom = ACorresp.GetChampSource(i);
      colonne.Position = ColonneResultat(colonne.Nom);
      if (colonne.Position < 0) throw Exception(Format(ImportSourceSQL_RS_ColonneAbsente, {colonne.Nom}));
    }
    static const std::string vide;
    const auto p = static_cast<size_t>(colonne.Position);
    ACorresp.NotifierDonneeImport(colonne.Nom, format, p < FValeurs.size() ? FValeurs[p] : vide, colonne.Repere);
  }
  if (FProgression) FProgression->Progresser(1);
}

std::vector<std::string> TSourceImportSQL::GetEntreeCourante() const {
  std::vector<std::string> entree;
  for (const std::string& champ : FChampSource) {
    const int32_t p = ColonneResultat(champ);
    entree.push_back(p >= 0 && static_cast<size_t>(p) < FValeurs.size() ? FValeurs[static_cast<size_t>(p)]
                                                                        : std::string());
  }
  return entree;
}

}  // namespace korvo

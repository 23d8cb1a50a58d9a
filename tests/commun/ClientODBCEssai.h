// The tests' own ODBC client: runs a statement with bound parameters (text, integers, reals, dates as ISO text, NULL)
// and reads one number back. The statements are the tests' own; their values only ever travel as parameters. The
// including target links unixODBC.
#pragma once

#include <sql.h>
#include <sqlext.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace korvo::tests {

class TClientODBCEssai {
 public:
  struct TDate {
    std::string Iso;  // "yyyy-mm-dd"
  };
  using TParametre = std::variant<std::monostate, std::string, int32_t, double, TDate>;

  explicit TClientODBCEssai(const std::string& chaine) {
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &FEnv);
    SQLSetEnvAttr(FEnv, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, FEnv, &FDbc);
    SQLSetConnectAttr(FDbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN{10}), 0);
    const SQLRETURN r = SQLDriverConnect(FDbc, nullptr, reinterpret_cast<SQLCHAR*>(const_cast<char*>(chaine.c_str())),
                                         SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(r)) throw std::runtime_error("connexion ODBC : " + Diagnostic(SQL_HANDLE_DBC, FDbc));
  }
  ~TClientODBCEssai() {
    SQLDisconnect(FDbc);
    SQLFreeHandle(SQL_HANDLE_DBC, FDbc);
    SQLFreeHandle(SQL_HANDLE_ENV, FEnv);
  }
  TClientODBCEssai(const TClientODBCEssai&) = delete;
  TClientODBCEssai& operator=(const TClientODBCEssai&) = delete;

  // Runs the statement with its parameters; raises with the driver's text on failure.
  void Executer(const std::string& sql, const std::vector<TParametre>& parametres = {}) {
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, FDbc, &stmt);
    Executer(stmt, sql, parametres);
    SQLFreeHandle(SQL_HANDLE_STMT, stmt);
  }
  // The first column of the first row as a number.
  int64_t Nombre(const std::string& sql, const std::vector<TParametre>& parametres = {}) {
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, FDbc, &stmt);
    Executer(stmt, sql, parametres);
    SQLBIGINT valeur = -1;
    SQLLEN indicateur = 0;
    if (SQL_SUCCEEDED(SQLFetch(stmt))) SQLGetData(stmt, 1, SQL_C_SBIGINT, &valeur, 0, &indicateur);
    SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    return valeur;
  }

  static std::string Diagnostic(SQLSMALLINT type, SQLHANDLE handle) {
    SQLCHAR etat[6] = {}, message[1024] = {};
    SQLINTEGER natif = 0;
    SQLSMALLINT longueur = 0;
    if (!SQL_SUCCEEDED(SQLGetDiagRec(type, handle, 1, etat, &natif, message, sizeof(message), &longueur))) return "?";
    return std::string(reinterpret_cast<char*>(etat)) + " " + reinterpret_cast<char*>(message);
  }

 private:
  void Executer(SQLHSTMT stmt, const std::string& sql, const std::vector<TParametre>& parametres) {
    // The bound values must live until the statement has run.
    std::vector<std::string> textes(parametres.size());
    std::vector<SQLINTEGER> entiers(parametres.size());
    std::vector<double> reels(parametres.size());
    std::vector<SQLLEN> indicateurs(parametres.size());
    for (size_t i = 0; i < parametres.size(); ++i) {
      const auto n = static_cast<SQLUSMALLINT>(i + 1);
      const TParametre& p = parametres[i];
      SQLRETURN r = SQL_SUCCESS;
      if (std::holds_alternative<std::monostate>(p)) {
        indicateurs[i] = SQL_NULL_DATA;
        r = SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 1, 0, nullptr, 0, &indicateurs[i]);
      } else if (const auto* t = std::get_if<std::string>(&p)) {
        textes[i] = *t;
        indicateurs[i] = static_cast<SQLLEN>(textes[i].size());
        r = SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, textes[i].size() + 1, 0,
                             textes[i].data(), 0, &indicateurs[i]);
      } else if (const auto* e = std::get_if<int32_t>(&p)) {
        entiers[i] = *e;
        r = SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &entiers[i], 0, nullptr);
      } else if (const auto* d = std::get_if<double>(&p)) {
        reels[i] = *d;
        r = SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, &reels[i], 0, nullptr);
      } else if (const auto* j = std::get_if<TDate>(&p)) {
        textes[i] = j->Iso;
        indicateurs[i] = static_cast<SQLLEN>(textes[i].size());
        r = SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_TYPE_DATE, 10, 0, textes[i].data(), 0,
                             &indicateurs[i]);
      }
      if (!SQL_SUCCEEDED(r)) throw std::runtime_error("paramètre : " + Diagnostic(SQL_HANDLE_STMT, stmt));
    }
    const SQLRETURN r = SQLExecDirect(stmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS);
    if (!SQL_SUCCEEDED(r) && r != SQL_NO_DATA)
      throw std::runtime_error(sql + " : " + Diagnostic(SQL_HANDLE_STMT, stmt));
  }

  SQLHENV FEnv = SQL_NULL_HENV;
  SQLHDBC FDbc = SQL_NULL_HDBC;
};

}  // namespace korvo::tests

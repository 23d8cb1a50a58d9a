#include "CommunProduits/ImportExportEcrans/AssistantConnexionODBC.h"

#include <sql.h>
#include <sqlext.h>

#include <QtWidgets/QLabel>
#include <algorithm>
#include <cctype>

#include "CommunProduits/ImportExport/ChaineConnexionSQL.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

namespace {

constexpr int kMarge = 10;
constexpr int kLigne = 22;

QString Q(const TChaineRessource& ATexte) { return QString::fromStdString(LireChaine(ATexte)); }

bool MemeCle(const std::string& A, const char* B) {
  const std::string b(B);
  return A.size() == b.size() && std::equal(A.begin(), A.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::vector<std::string> PilotesODBC() {
  std::vector<std::string> pilotes;
  SQLHENV env = SQL_NULL_HENV;
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) return pilotes;
  SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  SQLCHAR description[512];
  SQLCHAR attributs[2048];
  SQLSMALLINT longueurDescription = 0;
  SQLSMALLINT longueurAttributs = 0;
  SQLUSMALLINT sens = SQL_FETCH_FIRST;
  while (SQL_SUCCEEDED(SQLDrivers(env, sens, description, sizeof(description), &longueurDescription, attributs,
                                  sizeof(attributs), &longueurAttributs))) {
    pilotes.emplace_back(reinterpret_cast<const char*>(description));
    sens = SQL_FETCH_NEXT;
  }
  SQLFreeHandle(SQL_HANDLE_ENV, env);
  return pilotes;
}

TFicheAssistantConnexionODBC::TFicheAssistantConnexionODBC(QWidget* AOwner)
    : TKvSkinFormArrondie(AOwner),
      FPilotes(new TKvbsSkinComboBox(this)),
      FServeur(new TKvbsSkinEdit(this)),
      FPort(new TKvbsSkinEdit(this)),
      FBase(new TKvbsSkinEdit(this)),
      FUtilisateur(new TKvbsSkinEdit(this)),
      FMotDePasse(new TKvbsSkinEdit(this)),
      FBtnValider(new TKvbsSkinButton(this)),
      FBtnAnnuler(new TKvbsSkinButton(this)) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(Q(AssistantConnexionODBC_RS_Titre));
  for (const TChaineRessource* t :
       {&AssistantConnexionODBC_RS_Pilote, &AssistantConnexionODBC_RS_Serveur, &AssistantConnexionODBC_RS_Port,
        &AssistantConnexionODBC_RS_Base, &AssistantConnexionODBC_RS_Utilisateur, &AssistantConnexionODBC_RS_MotDePasse})
    FLibelles.push_back(new QLabel(Q(*t), this));
  FMotDePasse->setEchoMode(QLineEdit::Password);
  FPort->setInputMask(QStringLiteral("00000"));
  FBtnValider->SetCaption(Q(AssistantConnexionODBC_RS_Valider));
  FBtnValider->OnClick = [this](QWidget*) { Valider(); };
  FBtnAnnuler->SetCaption(Q(AssistantConnexionODBC_RS_Annuler));
  FBtnAnnuler->OnClick = [this](QWidget*) { Annuler(); };
  resize(420, 6 * (kLigne + 6) + 90);
}

void TFicheAssistantConnexionODBC::Initialiser(const std::vector<std::string>& APilotes, const std::string& AChaine) {
  FPilotes->ViderSansEvenement();
  for (const std::string& p : APilotes) FPilotes->AjouterSansEvenement(QString::fromStdString(p));
  FPilotes->SelectionnerSansEvenement(APilotes.empty() ? -1 : 0);
  FMotDePasseConnu = TChaineConnexionSQL::MotDePasse(AChaine);
  for (const auto& [cle, valeur] : TChaineConnexionSQL::Analyser(AChaine)) {
    const QString v = QString::fromStdString(valeur);
    if (MemeCle(cle, "Driver")) {
      const int position = FPilotes->findText(v);
      if (position >= 0) FPilotes->SelectionnerSansEvenement(position);
    } else if (MemeCle(cle, "Server")) {
      FServeur->setText(v);
    } else if (MemeCle(cle, "Port")) {
      FPort->setText(v);
    } else if (MemeCle(cle, "Database")) {
      FBase->setText(v);
    } else if (MemeCle(cle, "Uid") || MemeCle(cle, "User")) {
      FUtilisateur->setText(v);
    }
  }
}

std::string TFicheAssistantConnexionODBC::ChaineConnexion() const {
  TChaineConnexionSQL::TAttributs attributs;
  auto ajouter = [&](const char* ACle, const QString& AValeur) {
    if (!AValeur.isEmpty()) attributs.emplace_back(ACle, AValeur.toStdString());
  };
  ajouter("Driver", FPilotes->currentText());
  ajouter("Server", FServeur->text().trimmed());
  ajouter("Port", FPort->text().trimmed());
  ajouter("Database", FBase->text().trimmed());
  ajouter("Uid", FUtilisateur->text());
  // An untouched password field keeps the password of the string given.
  const std::string motDePasse = FMotDePasse->text().isEmpty() ? FMotDePasseConnu : FMotDePasse->text().toStdString();
  if (!motDePasse.empty()) attributs.emplace_back("Pwd", motDePasse);
  return TChaineConnexionSQL::Composer(attributs);
}

void TFicheAssistantConnexionODBC::Valider() {
  FResultat = mrOk;
  hide();
}

void TFicheAssistantConnexionODBC::Annuler() {
  FResultat = mrCancel;
  hide();
}

void TFicheAssistantConnexionODBC::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFormArrondie::resizeEvent(AEvent);
  const QRect zone = contentsRect();
  int y = zone.top() + kMarge;
  QWidget* champs[] = {FPilotes, FServeur, FPort, FBase, FUtilisateur, FMotDePasse};
  for (size_t i = 0; i < FLibelles.size(); ++i) {
    FLibelles[i]->setGeometry(zone.left() + kMarge, y, 130, kLigne);
    champs[i]->setGeometry(zone.left() + kMarge + 135, y, zone.width() - 2 * kMarge - 135, kLigne);
    y += kLigne + 6;
  }
  const int yb = zone.bottom() - kMarge - 26;
  FBtnAnnuler->setGeometry(zone.right() - kMarge - 90, yb, 90, 26);
  FBtnValider->setGeometry(zone.right() - kMarge - 186, yb, 90, 26);
}

}  // namespace korvo

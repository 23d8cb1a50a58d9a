#include "ServeurGraphique/ImportUtilisateurs/Ecrans/ControlesFichesImport.h"

#include <QtWidgets/QLabel>
#include <filesystem>

namespace korvo {

QString TexteQt(const TChaineRessource& ATexte) { return QString::fromStdString(LireChaine(ATexte)); }

QLabel* LibelleFiche(QWidget* AParent, const TChaineRessource& ATexte, bool AGras) {
  auto* l = new QLabel(TexteQt(ATexte), AParent);
  if (AGras) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

std::string FiltreFormatsImport() { return LireChaine(ControlesFichesImport_RS_FiltreFormat) + " (*.xml)|*.xml"; }

std::string NomFormatImport(const std::string& AFichier) { return std::filesystem::path(AFichier).stem().string(); }

bool MemeNomFormat(const std::string& A, const std::string& B) {
  return QString::fromStdString(A).compare(QString::fromStdString(B), Qt::CaseInsensitive) == 0;
}

}  // namespace korvo

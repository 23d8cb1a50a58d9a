#include "tables/ArticleXi.h"

#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"
#include "tables/ErreursTables.h"

namespace korvo {

EExceptionArticleInexistant::EExceptionArticleInexistant(const TCustomXiAbstrait* table, uint32_t numero)
    : Exception(LireChaine(Xi_RS_ArticleInexistant)), FTable(table), FNumero(numero) {
  if (OptionsLibrairies().debug && table) SetMessage(std::string(table->NomClasse()) + " " + Message());
}

}  // namespace korvo

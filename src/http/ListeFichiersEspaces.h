// TListeFichiersEspaces: a list of declared web files kept in their declaration order (order number).
#pragma once

#include "http/ListeFichiersServeurHttp.h"

namespace korvo {

class TListeFichiersEspaces : public TListeFichiersServeurHttp {
  KORVO_CLASSE(TListeFichiersEspaces, TListeFichiersServeurHttp)
 public:
  // Inserts before the first file whose order number is greater; equal numbers keep their arrival order.
  void Ajouter(TInfosPublicationFichierServeurHttp* aInfosPublicationFichier) override;
};

}  // namespace korvo

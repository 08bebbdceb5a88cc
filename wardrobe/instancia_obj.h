// An accessory model read from its .int file, with its fitting data.
#pragma once

class InstanciaOBJ {
public:
};

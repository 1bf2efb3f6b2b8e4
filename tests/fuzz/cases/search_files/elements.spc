; Circuit elements of the simulator: an element line, then one line per pin and per parameter.
; Element line: marker and code, description, model, variant, pin count, parameter count.
*R,Resistor,R,,2,1
1,A
2,B
R,resistance
*C,Capacitor,C,,2,1
1,A
2,B
C,capacitance
*L,Inductor,L,,2,1
1,A
2,B
L,inductance
*D,Diode,D,,2,1
1,A
2,K
MODEL,model name
*Q,Bipolar transistor NPN,Q,NPN,3,1
1,C
2,B
3,E
MODEL,model name
*Q,Bipolar transistor PNP,Q,PNP,3,1
1,C
2,B
3,E
MODEL,model name
*M,MOSFET N-channel,M,NMOS,3,2
1,D
2,G
3,S
W,channel width
L,channel length
*V,Voltage source,V,DC,2,1
1,P
2,N
DC,voltage
*A,Gain block,GAIN,,2,2
1,IN
2,OUT
GAIN,gain
OFFSET,output offset
*A,Limiter,LIMIT,,2,2
1,IN
2,OUT
LOW,lower limit
HIGH,upper limit
